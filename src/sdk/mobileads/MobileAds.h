#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/mobileads/MobileAdsTypes.h"

namespace sdk {

// The mobile-ads SDK's start-up, and what its adverts share.
class MobileAds {
 public:
  // The SDK's published test units: they always serve the SDK's test advert, never a paid one.
  static constexpr const char* kTestInterstitialUnitId = "mobile-pub-0000000000000000/9000000001";
  static constexpr const char* kTestRewardedUnitId = "mobile-pub-0000000000000000/9000000002";

  // The callback runs once, when the start-up has taken its latency. Each call starts up anew.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);

  // The settings an app-open ad unit loads by: the app-open ad units are tiers 1, 2 and 3 in
  // the order the game first asks for them (appopen.tier1 ... appopen.tier3), any further
  // one plain appopen.
  static std::string AppOpenFormat(const std::string& adUnitId);
  // What a shown house advert reports as earned: nothing, in dollars.
  static AdValue HouseAdValue() { return {"USD", 0}; }

  static void Reset();

 private:
  static std::vector<std::string>& appOpenUnits();
};

}  // namespace sdk
