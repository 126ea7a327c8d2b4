#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>

#include "engine/core/DecimalText.h"

using engine::DecimalText;

namespace {

TEST(DecimalTextTest, ReadsPlainDecimalsOnly) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"12", 12.0},     {"-0.5", -0.5},   {"2.5e-3", 0.0025}, {"1E2", 100.0},     {"1.", 1.0},
      {".5", 0.5},      {"0", 0.0},       {"", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
      {"1 ", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"1e", std::nullopt}, {"1e+", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
      {"1e999", std::nullopt}, {"1,5", std::nullopt}, {"--1", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(DecimalText::ReadDouble(text), expected) << '"' << text << '"';
}

TEST(DecimalTextTest, ReadsAFloatRoundedOnceNotThroughADouble) {
  // Rounded to a double first, this lands exactly halfway between two floats and then rounds
  // to the even one; read straight as a float it rounds up.
  const char* text = "1.00000005960464477539062500001";
  EXPECT_EQ(DecimalText::ReadFloat(text), std::strtof(text, nullptr));
  EXPECT_EQ(DecimalText::ReadFloat("0.1"), 0.1f);
  EXPECT_EQ(DecimalText::ReadFloat("1e39"), std::nullopt) << "too large for a float";
}

// The standard library's shortest form is the reference (this build has it).
std::string Reference(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(DecimalTextTest, ShortestMatchesTheStandardShortestForm) {
  for (float value : {0.1f, 100.0f, 1e6f, 1e-4f, 0.0001234f, 123456.0f, 1234567.0f, 1.5f, -2.25f, 0.0f, -0.0f,
                      3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777216.0f, 0.3f, 2.0f / 3.0f})
    EXPECT_EQ(DecimalText::Shortest(value), Reference(value)) << Reference(value);
  std::mt19937 random(7);
  std::uniform_int_distribution<uint32_t> bits(0, 0x7f7fffff);  // every finite positive float
  for (int i = 0; i < 20000; ++i) {
    const uint32_t pattern = bits(random);
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    ASSERT_EQ(DecimalText::Shortest(value), Reference(value)) << "bits " << pattern;
  }
}

}  // namespace
