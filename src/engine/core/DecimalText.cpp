#include "engine/core/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits from `at`; returns how many.
size_t SkipDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// -? digits (. digits?)? or -? . digits, then an optional exponent e[+-]?digits.
bool IsPlainDecimal(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  size_t digits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDigits(text, at);
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

std::string Printed(const char* format, int precision, double value) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, format, precision, value);
  return std::string(text, static_cast<size_t>(length));
}

// Out of range reads as infinite.
template <class Number>
std::optional<Number> Finite(Number value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> DecimalText::ReadDouble(std::string_view text) {
  if (!IsPlainDecimal(text)) return std::nullopt;
  return Finite(std::strtod(std::string(text).c_str(), nullptr));
}

std::optional<float> DecimalText::ReadFloat(std::string_view text) {
  if (!IsPlainDecimal(text)) return std::nullopt;
  return Finite(std::strtof(std::string(text).c_str(), nullptr));
}

// The fewest significant digits that read back as the value, written in fixed notation unless
// the exponent form is shorter.
std::string DecimalText::Shortest(float value) {
  constexpr int kFloatDigits = 9;  // always enough to read a float back exactly
  int digits = 1;
  while (digits < kFloatDigits && std::strtof(Printed("%.*e", digits - 1, value).c_str(), nullptr) != value) ++digits;
  const std::string exponentForm = Printed("%.*e", digits - 1, value);
  const int exponent = std::atoi(exponentForm.c_str() + exponentForm.find('e') + 1);
  const std::string fixedForm = Printed("%.*f", std::max(0, digits - 1 - exponent), value);
  return fixedForm.size() <= exponentForm.size() ? fixedForm : exponentForm;
}

}  // namespace engine
