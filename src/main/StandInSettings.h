#pragma once

#include <map>
#include <string>

namespace game {

// The settings of the SDK stand-ins (which adverts fill, how long they take, ...), given as
// `key=value` pairs separated by commas on the command line and in scripts. Later settings
// change only the keys they name.
class StandInSettings {
 public:
  // Merges the pairs of `spec`; on a malformed pair nothing changes and `error` says why.
  bool Apply(const std::string& spec, std::string& error);

  const std::map<std::string, std::string>& values() const { return values_; }
  // The value of `key`, or `fallback` when it was never set.
  std::string Get(const std::string& key, const std::string& fallback = "") const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace game
