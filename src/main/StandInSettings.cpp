/*
 * Splits a spec at its commas, trims blanks around keys and values, and merges the pairs over
 * those already held.
 */
#include "main/StandInSettings.h"

#include <sstream>

namespace game {

namespace {

std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

bool StandInSettings::Apply(const std::string& spec, std::string& error) {
  // Pairs gather here first, so that "a=1,b" fails on "b" without having set "a".
  std::map<std::string, std::string> parsed;
  std::istringstream pairs(spec);
  std::string pair;
  while (std::getline(pairs, pair, ',')) {
    // Only the first '=' divides the pair, so a value may contain more of them.
    const auto equals = pair.find('=');
    const std::string key = Trim(pair.substr(0, equals));
    if (equals == std::string::npos || key.empty()) {
      const std::string written = Trim(pair);
      error = "'" + written + "' is not a key=value pair";
      return false;
    }
    // A key given twice in one spec keeps its last value.
    parsed[key] = Trim(pair.substr(equals + 1));
  }
  for (auto& [key, value] : parsed) values_[key] = value;
  return true;
}

std::string StandInSettings::Get(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

}  // namespace game
