/*
 * Stores settings as text and turns them into numbers and codes each time they are asked for.
 * Apply checks every pair before it stores any. A format's lookup climbs from its own key through
 * its parents to the general key, and ends at the defaults in FormatSettings. One generator,
 * restarted from the seed, decides the chances, so the same seed and the same order of calls give
 * the same outcomes.
 */
#include "sdk/standin/SdkSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/assets/JsonFile.h"
#include "engine/core/DecimalText.h"
#include "sdk/analytics/CollectorAddress.h"

namespace sdk {

namespace {

constexpr const char* kProperties[] = {"fill", "latency", "error", "displayfail", "length"};

std::optional<double> ParseNumber(const std::string& text) {
  // Booleans count as 1 and 0, so `fill=false` means that no request fills.
  if (text == "true") return 1.0;
  if (text == "false") return 0.0;
  return engine::DecimalText::ReadDouble(text);
}

bool IsFormat(const std::string& name) {
  return std::any_of(std::begin(SdkSettings::kFormats), std::end(SdkSettings::kFormats),
                     [&](const char* format) { return name == format; });
}
bool IsProperty(const std::string& name) {
  return std::any_of(std::begin(kProperties), std::end(kProperties), [&](const char* property) { return name == property; });
}

// "appopen.tier1" -> "appopen", "interstitial" -> "".
std::string Parent(const std::string& format) {
  // Cutting at the last dot also splits a full key: "appopen.tier1.fill" gives "appopen.tier1"
  // here and "fill" in PropertyOf.
  const auto dot = format.rfind('.');
  return dot == std::string::npos ? "" : format.substr(0, dot);
}

std::string PropertyOf(const std::string& key) {
  const auto dot = key.rfind('.');
  return dot == std::string::npos ? key : key.substr(dot + 1);
}

// Sets `why` for good values as well; Check uses it only when the value is refused.
bool CheckProperty(const std::string& property, const std::string& value, std::string& why) {
  if (property == "error") {
    why = "an error name (" + AdErrors::AllNames() + ")";
    return AdErrors::FromName(value).has_value();
  }
  const auto number = ParseNumber(value);
  if (property == "fill" || property == "displayfail") {
    why = "a chance from 0 to 1";
    return number && *number >= 0 && *number <= 1;
  }
  why = "seconds, 0 or more";
  // NaN already fails the comparison, but infinity would pass it and give a wait that never ends.
  return number && *number >= 0 && std::isfinite(*number);
}

std::string JsonValueText(const nlohmann::json& value) {
  // A string is taken as it is because dump() would put quotes round it; a number such as 0.5
  // becomes the text "0.5".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

SdkSettings& SdkSettings::Current() {
  static SdkSettings settings;
  return settings;
}

bool SdkSettings::Check(const std::string& key, const std::string& value, std::string& error) {
  std::string why;
  bool good = false;
  if (key == "seed") {
    why = "a whole number, 0 or more";
    unsigned long seed = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // from_chars stops at the first character it cannot use, so "12x" would read as 12; requiring
    // `end` to be the end of the text refuses it.
    good = failure == std::errc() && end == value.data() + value.size() && !value.empty();
  } else if (key == "analytics.endpoint") {
    // The address is not repeated: it may carry the collector's key.
    if (value.empty() || CollectorAddress::IsWellFormed(value)) return true;
    error = "'analytics.endpoint' takes an http:// or https:// address, or nothing";
    return false;
  } else if (key == "analytics.status") {
    why = "a dependency status (" + DependencyStatuses::AllNames() + ")";
    good = DependencyStatuses::FromName(value).has_value();
  } else if (const std::string format = Parent(key); IsProperty(PropertyOf(key)) && (format.empty() || IsFormat(format))) {
    // Reached by a general key such as "fill" or one with a listed format. "mobile.fill" is
    // refused, since "mobile" alone is not in kFormats.
    good = CheckProperty(PropertyOf(key), value, why);
  } else {
    error = "'" + key + "' is not an SDK stand-in setting";
    return false;
  }
  if (!good) error = "'" + key + "' takes " + why + ", not '" + value + "'";
  return good;
}

bool SdkSettings::Apply(const std::map<std::string, std::string>& values, std::string& error) {
  for (const auto& [key, value] : values)
    if (!Check(key, value, error)) return false;
  for (const auto& [key, value] : values) values_[key] = value;
  // Only a named seed restarts the dice, so changing a fill in the middle of a run does not repeat
  // earlier draws.
  if (values.contains("seed")) Reseed();
  return true;
}

bool SdkSettings::ApplyFile(const std::filesystem::path& file, std::string& error) {
  nlohmann::json json;
  if (!engine::JsonFile::Read(file, json, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  if (!json.is_object()) {
    error = file.string() + ": expected one object of settings";
    return false;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items())
    if (!key.starts_with("_")) values[key] = JsonValueText(value);
  if (Apply(values, error)) return true;
  error = file.string() + ": " + error;
  return false;
}

void SdkSettings::Reset() {
  values_.clear();
  // Has to follow the clear: Reseed looks for the seed in values_ and falls back to 1 when there
  // is none.
  Reseed();
}

// The result points into values_, so it must not be kept past a Reset; null means that no key on
// the way up is set.
const std::string* SdkSettings::Find(const std::string& format, const std::string& property) const {
  // For "appopen.tier1" and "fill" this tries "appopen.tier1.fill", then "appopen.fill"; the
  // general "fill" comes after the loop.
  for (std::string at = format; !at.empty(); at = Parent(at))
    if (auto found = values_.find(at + "." + property); found != values_.end()) return &found->second;
  const auto general = values_.find(property);
  return general == values_.end() ? nullptr : &general->second;
}

double SdkSettings::Number(const std::string& format, const std::string& property, double fallback) const {
  const std::string* value = Find(format, property);
  return value ? ParseNumber(*value).value_or(fallback) : fallback;
}

FormatSettings SdkSettings::For(const std::string& format) const {
  FormatSettings settings;
  // Each property climbs by itself, so a format can have its own fill and still take the general
  // latency.
  settings.fill = Number(format, "fill", settings.fill);
  settings.latency = Number(format, "latency", settings.latency);
  settings.displayFail = Number(format, "displayfail", settings.displayFail);
  settings.length = Number(format, "length", settings.length);
  if (const std::string* error = Find(format, "error")) settings.error = AdErrors::FromName(*error).value_or(settings.error);
  return settings;
}

DependencyStatus SdkSettings::analyticsStatus() const {
  const auto found = values_.find("analytics.status");
  if (found == values_.end()) return DependencyStatus::Available;
  return DependencyStatuses::FromName(found->second).value_or(DependencyStatus::Available);
}

std::string SdkSettings::analyticsEndpoint() const {
  const auto found = values_.find("analytics.endpoint");
  return found == values_.end() ? "" : found->second;
}

bool SdkSettings::Chance(double chance) {
  if (chance >= 1) return true;
  if (chance <= 0) return false;
  // A number is drawn only for chances between 0 and 1, so certain outcomes do not shift the
  // sequence for the others. With a chance of 0.3, a draw of 0.29 passes and 0.3 does not.
  return std::uniform_real_distribution<double>(0, 1)(dice_) < chance;
}

void SdkSettings::Reseed() {
  const auto found = values_.find("seed");
  // stoul does not throw here, because Check lets in only digits that fit an unsigned long.
  dice_.seed(found == values_.end() ? 1u : static_cast<std::mt19937::result_type>(std::stoul(found->second)));
}

}  // namespace sdk
