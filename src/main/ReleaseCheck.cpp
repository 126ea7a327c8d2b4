#include "main/ReleaseCheck.h"

#include <filesystem>
#include <regex>

#include "engine/assets/JsonFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "game/ads/AdsSettings.h"
#include "sdk/standin/SdkSettings.h"

namespace game {

namespace {

constexpr const char* kAdsFile = "config/ads.json";
constexpr const char* kSdkFile = "config/sdk.json";

}  // namespace

int ReleaseCheck::Run(const Report& report) { return CheckAdverts(report) + CheckAnalytics(report); }

void ReleaseCheck::WarnOfPlaceholders() {
  if (!AdsSettings::Get().Placeholders().empty())
    engine::Debug::LogWarning("advert settings are placeholders: adverts will not earn");
}

// A file that does not load (a bad pacing value among them) is one line: without it there are
// no values to look at.
int ReleaseCheck::CheckAdverts(const Report& report) {
  std::string error;
  const auto settings = engine::Resources::TryLoad<AdsSettings>(AdsSettings::kPath, error);
  if (!settings) {
    report(error);
    return 1;
  }
  int problems = 0;
  for (const std::string& misfit : settings->Misfits()) {
    report(std::string(kAdsFile) + ": " + misfit);
    ++problems;
  }
  for (const std::string& field : settings->Placeholders()) {
    report(std::string(kAdsFile) + ": field '" + field + "' still holds the placeholder the game ships with");
    ++problems;
  }
  return problems;
}

// The file is read as the program reads it at start, so that a release never holds settings the
// game refuses; then the collector's address.
int ReleaseCheck::CheckAnalytics(const Report& report) {
  const std::filesystem::path file = engine::Resources::Root() / kSdkFile;
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return 0;
  std::string error;
  if (sdk::SdkSettings scratch; !scratch.ApplyFile(file, error)) {
    report(error);
    return 1;
  }
  nlohmann::json settings;
  engine::JsonFile::Read(file, settings, error);
  const std::string problem = EndpointProblem(settings);
  if (problem.empty()) return 0;
  report(std::string(kSdkFile) + ": " + problem);
  return 1;
}

// Scheme, host (a name, IPv4 digits or a bracketed IPv6 address), an optional port of 1 to
// 65535, then an optional path, query or fragment of printable characters. No user name or
// password: a collector's address carries none.
std::string ReleaseCheck::EndpointProblem(const nlohmann::json& settings) {
  const auto found = settings.find("analytics.endpoint");
  if (found == settings.end() || *found == "") return "";
  const std::string problem = "analytics.endpoint is not an http:// or https:// address";
  if (!found->is_string()) return problem;
  static const std::regex address(
      R"(https?://([a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*|\[[0-9a-f:.]+\])(:([0-9]{1,5}))?([/?#][!-~]*)?)",
      std::regex::icase);
  std::smatch parts;
  const std::string& text = found->get_ref<const std::string&>();
  if (!std::regex_match(text, parts, address)) return problem;
  const bool portInRange = !parts[6].matched || (std::stoi(parts[6].str()) >= 1 && std::stoi(parts[6].str()) <= 65535);
  return portInRange ? "" : problem;
}

}  // namespace game
