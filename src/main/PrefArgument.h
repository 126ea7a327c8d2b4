#pragma once

#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "main/ScriptArgs.h"

namespace game {

// A preference value as scripts write it: a whole number (an int preference), a number with a
// decimal point (a float one) or a "quoted string".
class PrefArgument {
 public:
  // Nothing when the word is not such a value; `error` then says why when there is more to say
  // than the form (a whole number beyond an int's range).
  static std::optional<engine::PrefValue> Read(const ScriptArgs::Word& word, std::string& error);
  static void Store(const std::string& key, const engine::PrefValue& value);
  // Whether `key` holds that value (a float preference compares as a float).
  static bool Matches(const std::string& key, const engine::PrefValue& value);
  // What the key holds, for a failure message: `"Coins" is 3`, `there is no "Coins"`.
  static std::string Describe(const std::string& key);
};

}  // namespace game
