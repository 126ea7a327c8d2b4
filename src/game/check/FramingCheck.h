#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class FramingReport;
struct PathPlan;

// Plays every path of each level (PathPlan) in the real game, headless at the fixed step, on
// each screen shape the game is made for, and checks the framing rules (FramingRules) at the
// moments the player watches and chooses. One line per range of frames where a rule breaks:
//   level 7 situation 2 path continue 2 after idle shape 9:20 rule 1 frames 2012-2180 (focus
//   past the right edge by 412 px at frame 2012: idle2 0.02 s in, camera at 31.20, 3.40)
// saying the worst frame of the range, and one line per path the game did not let it take or
// error line the game logged on it; a finding met alike on several paths or shapes is one
// line naming them all (FramingReport). Frames count from the start of the path's run (the
// loading scene), 60 a second.
//
// The scenes and templates must be registered and the asset root set; every run starts the
// game afresh, with preferences in memory and the advert stand-ins filling only the rewarded
// advert, at once.
class FramingCheck {
 public:
  using Report = std::function<void(const std::string& line)>;

  struct Shape {
    const char* name;
    int width;
    int height;
  };
  // The reference phone, the narrowest phones and tablets.
  static constexpr Shape kShapes[] = {{"9:16", 1080, 1920}, {"9:20", 1080, 2400}, {"3:4", 1536, 2048}};

  // Returns the number of lines reported.
  static int Run(const std::vector<int>& levels, const Report& report);
  // Plays one path at one shape, adding what it finds.
  static void CheckPath(int level, const PathPlan& plan, const Shape& shape, FramingReport& findings);
  // The game afresh as each path's run starts it: the loading scene loaded, on that level at
  // that shape.
  static void StartFresh(int level, const Shape& shape);
};

}  // namespace game
