/*
 * Words a range for the error ReadField builds, leaving out an infinite upper bound: `least` 0,
 * `most` 3 and `aboveLeast` give "more than 0 and at most 3".
 */
#include "engine/assets/NumberRange.h"

#include <sstream>

namespace engine {

namespace {

std::string Shown(double number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

}  // namespace

std::string NumberRange::Describe() const {
  const bool bounded = most != std::numeric_limits<double>::infinity();
  if (aboveLeast) return "more than " + Shown(least) + (bounded ? " and at most " + Shown(most) : "");
  if (bounded) return "from " + Shown(least) + " to " + Shown(most);
  return Shown(least) + " or more";
}

}  // namespace engine
