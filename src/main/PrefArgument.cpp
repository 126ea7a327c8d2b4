/*
 * Converts between script words and stored preferences. Read picks the type from the way the word
 * is written, Store saves under that type, and Matches and Describe look the key up among the
 * current entries for a script's checks and failure messages. Read leaves `error` alone when the
 * word simply has the wrong form, so callers need their own text for that case.
 */
#include "main/PrefArgument.h"

#include <charconv>
#include <climits>
#include <variant>

#include "engine/core/DecimalText.h"

namespace game {

namespace {

// Widens an int or a float to double, which holds both exactly. A string gives nothing, even if it
// spells a number.
std::optional<double> AsNumber(const engine::PrefValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return *whole;
  if (const float* decimal = std::get_if<float>(&value)) return *decimal;
  return std::nullopt;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Strings are quoted so that a message tells the text "3" from the number 3.
struct Printer {
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(float value) const { return engine::DecimalText::Shortest(value); }
  std::string operator()(const std::string& value) const { return Quoted(value); }
};

}  // namespace

std::optional<engine::PrefValue> PrefArgument::Read(const ScriptArgs::Word& word, std::string& error) {
  // Quotes decide the type first: "12" in quotes stays a string.
  if (word.quoted) return word.text;
  const std::string& text = word.text;
  if (text.empty()) return std::nullopt;
  const char* end = text.data() + text.size();
  int whole = 0;
  // from_chars also consumes every digit of a number too large for an int, so 99999999999 reaches
  // the range error. For 1.5 it stops at the point and the float reader below gets the word.
  if (auto [stop, failure] = std::from_chars(text.data(), end, whole); stop == end) {
    if (failure == std::errc()) return whole;
    // A whole number the game's int cannot hold is refused, not kept as a float: the game
    // would read it as another type.
    error = text + " is out of the int range (" + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")";
    return std::nullopt;
  }
  if (const auto decimal = engine::DecimalText::ReadFloat(text)) return *decimal;
  return std::nullopt;
}

void PrefArgument::Store(const std::string& key, const engine::PrefValue& value) {
  if (const int* whole = std::get_if<int>(&value)) engine::PlayerPrefs::SetInt(key, *whole);
  if (const float* decimal = std::get_if<float>(&value)) engine::PlayerPrefs::SetFloat(key, *decimal);
  if (const std::string* text = std::get_if<std::string>(&value)) engine::PlayerPrefs::SetString(key, *text);
}

bool PrefArgument::Matches(const std::string& key, const engine::PrefValue& value) {
  const auto& entries = engine::PlayerPrefs::Entries();
  const auto stored = entries.find(key);
  if (stored == entries.end()) return false;
  if (std::holds_alternative<float>(stored->second)) {
    const auto wanted = AsNumber(value);
    // The wanted number is narrowed to the stored precision. A stored float 3 therefore matches a
    // wanted whole 3.
    return wanted && static_cast<float>(*wanted) == std::get<float>(stored->second);
  }
  const auto wantedNumber = AsNumber(value);
  const auto storedNumber = AsNumber(stored->second);
  if (wantedNumber && storedNumber) return *wantedNumber == *storedNumber;
  // Reached when at least one side is a string; values of different types compare unequal.
  return value == stored->second;
}

std::string PrefArgument::Describe(const std::string& key) {
  const auto& entries = engine::PlayerPrefs::Entries();
  const auto stored = entries.find(key);
  if (stored == entries.end()) return "there is no " + Quoted(key);
  return Quoted(key) + " is " + std::visit(Printer{}, stored->second);
}

}  // namespace game
