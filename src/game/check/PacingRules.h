#pragma once

#include <string>
#include <vector>

#include "game/check/FrameContext.h"
#include "game/check/FrameMeasure.h"
#include "game/check/PathPlayer.h"

namespace game {

// The story keeps moving: on the way every player takes through a level, the items of the
// next situation are offered at most kLongestWait seconds of game time after the choice that
// led there (Play, or the right item of the situation before), and from Play on the screen is
// never without a character for more than kLongestEmptyStage seconds. Longer, and a player
// puts the phone down.
class PacingRules {
 public:
  static constexpr double kLongestWait = 9;
  static constexpr double kLongestEmptyStage = 1;
  static constexpr int kFramesPerSecond = 60;

  // A finding: the situation it is about and the line's tail, " rule pacing frames 554-1430
  // (14.60 s from the choice to the offer, at most 9 s)".
  struct Finding {
    int situation = 0;
    std::string tail;
  };

  // After every frame played from the first Play on.
  void Frame(const FrameContext& context, const FrameMeasure& measure);
  // Once the path has been played, with what the player did on it.
  std::vector<Finding> Findings(const std::vector<PathPlayer::Event>& events) const;

  // No character draws anything inside the frame.
  static bool StageEmpty(const FrameMeasure& measure);

 private:
  // A run of frames without a character on the screen, and where the story was as it began.
  struct EmptyStage {
    FrameContext from;
    int lastFrame = 0;
  };

  static std::vector<Finding> LongWaits(const std::vector<PathPlayer::Event>& events);
  std::vector<Finding> LongEmptyStages() const;

  std::vector<EmptyStage> empty_;
};

}  // namespace game
