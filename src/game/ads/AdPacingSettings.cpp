/*
 * Reads the pacing object key by key: ReadSetting picks the member for a key, ReadSeconds adds the
 * range check for the two durations, and the first failure ends the read with its message in
 * `error`.
 */
#include "game/ads/AdPacingSettings.h"

namespace {

bool ReadSeconds(const nlohmann::json& value, float& out, std::string& error) {
  if (!engine::FieldCodec<float>::Read(value, out, error)) return false;
  // Zero passes; -1 is refused, though `out` already holds it by then.
  if (out >= 0) return true;
  error = "expected 0 or more seconds, found " + engine::DescribeJson(value);
  return false;
}

bool ReadSetting(const std::string& key, const nlohmann::json& value, game::AdPacingSettings& out, std::string& error) {
  bool read = false;
  if (key == "interstitialMinSeconds")
    read = ReadSeconds(value, out.interstitialMinSeconds, error);
  else if (key == "appOpenOnFirstLaunch")
    read = engine::FieldCodec<bool>::Read(value, out.appOpenOnFirstLaunch, error);
  else if (key == "appOpenMinSeconds")
    read = ReadSeconds(value, out.appOpenMinSeconds, error);
  else {
    error = "'" + key + "' is not a pacing setting (interstitialMinSeconds, appOpenOnFirstLaunch or appOpenMinSeconds)";
    return false;
  }
  if (!read) error = "field '" + key + "': " + error;
  return read;
}

}  // namespace

bool engine::FieldCodec<game::AdPacingSettings>::Read(const nlohmann::json& value, game::AdPacingSettings& out,
                                                      std::string& error) {
  if (!value.is_object()) {
    error = "expected an object of pacing settings, found " + DescribeJson(value);
    return false;
  }
  // Defaults go in first, so a key left out cannot keep a value from an earlier read. After a
  // failure the keys already read stay set.
  out = game::AdPacingSettings{};
  for (const auto& [key, setting] : value.items())
    if (!ReadSetting(key, setting, out, error)) return false;
  return true;
}
