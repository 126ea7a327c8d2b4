/*
 * Turns a rule break into one line of text, its wording chosen by the rule number.
 */
#include "game/check/RuleBreak.h"

#include <cmath>

namespace game {

namespace {

// Rounds to the nearest whole percent: a share of 0.354 reads "35%".
std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

}  // namespace

std::string RuleBreak::Describe() const {
  if (rule == 1 && where.empty()) return subject + " draws nothing";
  if (rule == 1) return subject + " past " + where + " by " + std::to_string(static_cast<int>(std::lround(amount))) + " px";
  if (rule == 3) return subject + " " + Percent(amount) + " under " + where;
  return subject + " overlap by " + Percent(amount) + " of the smaller";
}

}  // namespace game
