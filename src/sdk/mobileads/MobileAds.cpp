/*
 * Runs the start-up callback after its latency and ranks app-open ad units by first request, in a
 * list that Reset empties.
 */
#include "sdk/mobileads/MobileAds.h"

#include <algorithm>

#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

namespace {
constexpr size_t kAppOpenTiers = 3;
}  // namespace

std::vector<std::string>& MobileAds::appOpenUnits() {
  static std::vector<std::string> units;
  return units;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  PlatformWork::After(SdkSettings::Current().For("").latency, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete(InitializationStatus{});
  });
}

std::string MobileAds::AppOpenFormat(const std::string& adUnitId) {
  auto& units = appOpenUnits();
  auto found = std::find(units.begin(), units.end(), adUnitId);
  // insert returns a fresh iterator, valid even if the list has moved in memory.
  if (found == units.end()) found = units.insert(units.end(), adUnitId);
  const size_t rank = static_cast<size_t>(found - units.begin());
  // The first unit has rank 0 and gets appopen.tier1; the fourth has rank 3 and gets appopen.
  return rank < kAppOpenTiers ? "appopen.tier" + std::to_string(rank + 1) : "appopen";
}

void MobileAds::Reset() { appOpenUnits().clear(); }

}  // namespace sdk
