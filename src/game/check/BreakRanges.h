#pragma once

#include <string>
#include <vector>

#include "game/check/FrameContext.h"
#include "game/check/RuleBreak.h"

namespace game {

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
