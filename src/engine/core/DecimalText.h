#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal numbers read from and written as text, the same in every build (the browser's
// library has no floating-point from_chars or to_chars).
class DecimalText {
 public:
  // The whole text as a plain decimal ("12", "-0.5", "2.5e-3"); nothing for anything else,
  // blanks, a leading '+', hexadecimal, infinities, NaN and numbers too large for the type
  // included.
  static std::optional<double> ReadDouble(std::string_view text);
  static std::optional<float> ReadFloat(std::string_view text);
  // The shortest text that reads back as the same float ("0.1", "100", "1e+06").
  static std::string Shortest(float value);
};

}  // namespace engine
