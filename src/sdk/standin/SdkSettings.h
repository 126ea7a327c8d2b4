#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "sdk/analytics/DependencyStatus.h"
#include "sdk/standin/FormatSettings.h"

namespace sdk {

// What the SDK stand-ins do: which adverts fill, how long they take, whether showing fails,
// how long a full-screen advert plays, what the analytics check reports and where analytics
// sends its events. Settings are `key=value` pairs from assets/config/sdk.json, the command
// line's --ads and the script's `ads` command, each overriding the keys it names:
//
//   fill, latency, error, displayfail, length     every format
//   <format>.fill, <format>.latency, ...           one format (formats: kFormats)
//   analytics.status                               the dependency check's answer
//   analytics.endpoint                             the collector events also go to (empty: none)
//   seed                                           the dice for fills between 0 and 1
//
// A format without its own value takes its parent's (appopen.tier2 falls back to appopen),
// then the general one. Every value is checked where it enters.
class SdkSettings {
 public:
  static constexpr const char* kFormats[] = {
      "banner",        "mrec",          "interstitial",  "rewarded",            "rewardedinterstitial", "appopen",
      "appopen.tier1", "appopen.tier2", "appopen.tier3", "mobile.interstitial", "mobile.rewarded",      "mobile.banner"};

  static SdkSettings& Current();

  // Merges the pairs; when one is not a setting or has a bad value, nothing changes and
  // `error` says which and why.
  bool Apply(const std::map<std::string, std::string>& values, std::string& error);
  // The same for a JSON file holding one object of settings (keys starting with "_" are notes).
  bool ApplyFile(const std::filesystem::path& file, std::string& error);
  // Back to the built-in defaults: every advert fills after half a second.
  void Reset();

  FormatSettings For(const std::string& format) const;
  DependencyStatus analyticsStatus() const;
  // The collector's http(s) address, or empty when events stay on the device.
  std::string analyticsEndpoint() const;
  // True with the given chance; 0 and 1 need no dice.
  bool Chance(double chance);

 private:
  static bool Check(const std::string& key, const std::string& value, std::string& error);
  // The value of the property for the format, falling back to its parent and then the general key.
  const std::string* Find(const std::string& format, const std::string& property) const;
  double Number(const std::string& format, const std::string& property, double fallback) const;
  void Reseed();

  std::map<std::string, std::string> values_;
  std::mt19937 dice_{1};
};

}  // namespace sdk
