#include "game/ads/AdsSettings.h"

#include <regex>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace game {

namespace {

struct Form {
  const char* field;
  std::string AdsSettings::*member;
  const char* pattern;
  const char* described;
};

// The mediation SDK's key and ad units, and the mobile-ads SDK's ad units ("/") and
// application ids ("~"): a publisher number and a 10-digit unit or app number.
constexpr const char* kMediationKey = "[A-Za-z0-9_-]{86}";
constexpr const char* kMediationUnit = "[0-9a-f]{16}";
constexpr const char* kMobileUnit = "mobile-pub-[0-9]{16}/[0-9]{10}";
constexpr const char* kMobileApp = "mobile-pub-[0-9]{16}~[0-9]{10}";

const Form kForms[] = {
    {"MaxSdkKey", &AdsSettings::MaxSdkKey, kMediationKey, "86 letters, digits, '-' or '_'"},
    {"InterstitialAdUnitId", &AdsSettings::InterstitialAdUnitId, kMediationUnit, "16 lowercase hexadecimal digits"},
    {"RewardedAdUnitId", &AdsSettings::RewardedAdUnitId, kMediationUnit, "16 lowercase hexadecimal digits"},
    {"BannerAdUnitId", &AdsSettings::BannerAdUnitId, kMediationUnit, "16 lowercase hexadecimal digits"},
    {"ID_TIER_1", &AdsSettings::ID_TIER_1, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
    {"ID_TIER_2", &AdsSettings::ID_TIER_2, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
    {"ID_TIER_3", &AdsSettings::ID_TIER_3, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
    {"APP_ID", &AdsSettings::APP_ID, kMobileApp, "a mobile-ads application id, mobile-pub-<16 digits>~<10 digits>"},
    {"banner_id", &AdsSettings::banner_id, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
    {"inter_id", &AdsSettings::inter_id, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
    {"reward_id", &AdsSettings::reward_id, kMobileUnit, "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>"},
};

}  // namespace

AdsSettings AdsSettings::Get() {
  const auto loaded = engine::Resources::Load<AdsSettings>(kPath);
  if (!loaded) return AdsSettings{};
  // Checked once per loaded file. The value itself stays out of the log: it belongs to the
  // publisher's account.
  static std::weak_ptr<const AdsSettings> checked;
  if (checked.lock() != loaded) {
    checked = loaded;
    if (const std::string misfit = loaded->FirstMisfit(); !misfit.empty())
      engine::Debug::LogError(std::string(kPath) + ".json: " + misfit);
  }
  return *loaded;
}

std::string AdsSettings::FirstMisfit() const {
  for (const Form& form : kForms)
    if (!std::regex_match(this->*form.member, std::regex(form.pattern)))
      return std::string("field '") + form.field + "' is not " + form.described;
  return "";
}

}  // namespace game
