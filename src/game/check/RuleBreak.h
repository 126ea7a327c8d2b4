#pragma once

#include <string>

namespace game {

// One rule a frame breaks, about one subject.
struct RuleBreak {
  int rule = 0;           // the rule's number (see FramingRules)
  std::string subject;    // "girl", "boy", "focus" or "girl and boy"
  std::string where;      // the edge or the control, or empty
  float amount = 0;       // pixels past an edge, or the share (0 to 1) covered or hidden

  // The same rule broken by the same subject at the same place: one range of frames.
  bool SameAs(const RuleBreak& other) const {
    return rule == other.rule && subject == other.subject && where == other.where;
  }
  // "girl past the left edge by 40 px", "focus 35% under the item shelf", ...
  std::string Describe() const;
};

}  // namespace game
