#include "game/ads/AdsSettings.h"

#include <map>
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
  // The value assets/config/ads.json ships with: of the form, and of no publisher's account.
  const char* placeholder;
};

// The mediation SDK's key and ad units, and the mobile-ads SDK's ad units ("/") and
// application ids ("~"): a publisher number and a 10-digit unit or app number.
constexpr const char* kMediationKey = "[A-Za-z0-9_-]{86}";
constexpr const char* kMediationUnit = "[0-9a-f]{16}";
constexpr const char* kMobileUnit = "mobile-pub-[0-9]{16}/[0-9]{10}";
constexpr const char* kMobileApp = "mobile-pub-[0-9]{16}~[0-9]{10}";

const char* const kMobileUnitForm = "a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>";
const char* const kMediationUnitForm = "16 lowercase hexadecimal digits";

const Form kForms[] = {
    {"MaxSdkKey", &AdsSettings::MaxSdkKey, kMediationKey, "86 letters, digits, '-' or '_'",
     "PUBLISHER-SDK-KEY_replace-with-the-key-of-your-own-mediation-account__________________"},
    {"InterstitialAdUnitId", &AdsSettings::InterstitialAdUnitId, kMediationUnit, kMediationUnitForm, "000000000000a001"},
    {"RewardedAdUnitId", &AdsSettings::RewardedAdUnitId, kMediationUnit, kMediationUnitForm, "000000000000a002"},
    {"BannerAdUnitId", &AdsSettings::BannerAdUnitId, kMediationUnit, kMediationUnitForm, "000000000000a003"},
    {"ID_TIER_1", &AdsSettings::ID_TIER_1, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000000/0000000001"},
    {"ID_TIER_2", &AdsSettings::ID_TIER_2, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000000/0000000002"},
    {"ID_TIER_3", &AdsSettings::ID_TIER_3, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000000/0000000003"},
    {"APP_ID", &AdsSettings::APP_ID, kMobileApp, "a mobile-ads application id, mobile-pub-<16 digits>~<10 digits>",
     "mobile-pub-0000000000000000~0000000000"},
    {"banner_id", &AdsSettings::banner_id, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000001/0000000004"},
    // The second driver's interstitial and rewarded units stand for the mobile-ads SDK's test
    // units, which show adverts and never pay.
    {"inter_id", &AdsSettings::inter_id, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000000/9000000001"},
    {"reward_id", &AdsSettings::reward_id, kMobileUnit, kMobileUnitForm, "mobile-pub-0000000000000000/9000000002"},
};

// Each form is compiled once a run: compiling takes far longer than matching, and the settings
// are checked on the way to the first frame.
bool Matches(const std::string& value, const char* pattern) {
  static std::map<const char*, std::regex> compiled;
  auto found = compiled.find(pattern);
  if (found == compiled.end()) found = compiled.emplace(pattern, std::regex(pattern)).first;
  return std::regex_match(value, found->second);
}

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
  const std::vector<std::string> misfits = Misfits();
  return misfits.empty() ? "" : misfits.front();
}

std::vector<std::string> AdsSettings::Misfits() const {
  std::vector<std::string> misfits;
  for (const Form& form : kForms)
    if (!Matches(this->*form.member, form.pattern))
      misfits.push_back(std::string("field '") + form.field + "' is not " + form.described);
  return misfits;
}

std::vector<std::string> AdsSettings::Placeholders() const {
  std::vector<std::string> fields;
  for (const Form& form : kForms)
    if (this->*form.member == form.placeholder) fields.push_back(form.field);
  return fields;
}

}  // namespace game
