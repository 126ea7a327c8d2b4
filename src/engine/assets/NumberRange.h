#pragma once

#include <limits>
#include <string>

namespace engine {

// The values a number field of a record takes: from `least` to `most`, with `least` itself
// left out when `aboveLeast` (a size or a duration is more than 0). A field without one takes
// any value of its type; a float is finite in any case.
//
//   engine::Field("numberItem", &LevelData::numberItem, engine::NumberRange::AtLeast(0))
struct NumberRange {
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
  bool aboveLeast = false;

  static constexpr NumberRange AtLeast(double least) { return {least, std::numeric_limits<double>::infinity(), false}; }
  static constexpr NumberRange Above(double least) { return {least, std::numeric_limits<double>::infinity(), true}; }
  static constexpr NumberRange Between(double least, double most) { return {least, most, false}; }

  bool Holds(double value) const { return (aboveLeast ? value > least : value >= least) && value <= most; }
  // "0 or more", "more than 0", "from 1 to 3".
  std::string Describe() const;
};

}  // namespace engine
