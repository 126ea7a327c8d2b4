#pragma once

#include <string>
#include <vector>

#include "game/check/RuleBreak.h"

namespace game {

// Where the story was at a measured frame, for a line to say.
struct FrameContext {
  int frame = 0;
  int situation = 0;
  std::string animation;  // on track 0
  double animationTime = 0;
  float cameraX = 0, cameraY = 0;
};

// Gathers the rules broken frame by frame into ranges: a range goes on while the same rule is
// broken by the same subject at the same place in the same situation, frame after frame.
class BreakRanges {
 public:
  struct Range {
    int situation = 0;
    int firstFrame = 0;
    int lastFrame = 0;
    RuleBreak worst;       // the break at its worst in the range
    FrameContext worstAt;  // and where the story was then
  };

  void Add(const FrameContext& context, const std::vector<RuleBreak>& breaks);
  // In the order they started.
  const std::vector<Range>& ranges() const { return ranges_; }

 private:
  Range* Continued(const FrameContext& context, const RuleBreak& broken);

  std::vector<Range> ranges_;
};

}  // namespace game
