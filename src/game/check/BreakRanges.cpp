/*
 * Folds each frame's breaks into ranges, remembering the worst moment of each. No range is closed
 * explicitly: it stops matching once a frame passes without it.
 */
#include "game/check/BreakRanges.h"

namespace game {

void BreakRanges::Add(const FrameContext& context, const std::vector<RuleBreak>& breaks) {
  for (const RuleBreak& broken : breaks) {
    if (Range* range = Continued(context, broken)) {
      range->lastFrame = context.frame;
      // Strictly greater, so among equal amounts the earliest frame stays the worst.
      if (broken.amount > range->worst.amount) {
        range->worst = broken;
        range->worstAt = context;
      }
      continue;
    }
    ranges_.push_back({context.situation, context.frame, context.frame, broken, context});
  }
}

BreakRanges::Range* BreakRanges::Continued(const FrameContext& context, const RuleBreak& broken) {
  // A range last seen at frame 11 goes on only at frame 12, so frames must arrive in rising order
  // without gaps.
  for (Range& range : ranges_)
    if (range.lastFrame == context.frame - 1 && range.situation == context.situation && range.worst.SameAs(broken))
      return &range;
  return nullptr;
}

}  // namespace game
