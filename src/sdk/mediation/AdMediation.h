#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "sdk/mediation/FullScreenFormat.h"
#include "sdk/mediation/MediationEvents.h"
#include "sdk/mediation/ViewFormat.h"

namespace sdk {

// The ad-mediation SDK, as the game sees it: a key, a start-up that completes in the
// background, banner and MRec views, and interstitial, rewarded and rewarded-interstitial
// adverts loaded, tested and shown per ad unit. Results come back as events, always on the
// main thread at the top of a later frame. Requests made before the start-up has completed
// wait for it.
class AdMediation {
 public:
  static MediationEvents& Events();

  static void SetSdkKey(const std::string& sdkKey);
  // One initialised event follows each call, once the start-up has taken its latency.
  static void InitializeSdk();
  static bool IsInitialized();

  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static bool IsBannerVisible(const std::string& adUnitId);

  static void CreateMRec(const std::string& adUnitId, BannerPosition position);
  static void ShowMRec(const std::string& adUnitId);
  static void HideMRec(const std::string& adUnitId);

  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "");

  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                             const std::string& customData = "");

  static void LoadRewardedInterstitialAd(const std::string& adUnitId);
  static bool IsRewardedInterstitialAdReady(const std::string& adUnitId);
  static void ShowRewardedInterstitialAd(const std::string& adUnitId, const std::string& placement = "",
                                         const std::string& customData = "");

  // A fresh SDK: no key, not started, no adverts, no subscriptions.
  static void Reset();

 private:
  struct State {
    MediationEvents events;
    std::string sdkKey;
    bool initialized = false;
    std::vector<std::function<void()>> waitingForStart;
    ViewFormat banner{"banner", events.banner, BannerStrip::Size::Banner, "BannerAd"};
    ViewFormat mrec{"mrec", events.mrec, BannerStrip::Size::MRec, "MRecAd"};
    FullScreenFormat interstitial{"interstitial", events.interstitial};
    FullScreenFormat rewarded{"rewarded", events.rewarded, &events.rewarded.receivedReward};
    FullScreenFormat rewardedInterstitial{"rewardedinterstitial", events.rewardedInterstitial,
                                          &events.rewardedInterstitial.receivedReward};
  };
  static std::unique_ptr<State>& state();
  static State& s() { return *state(); }
  static void WhenStarted(std::function<void()> request);
};

}  // namespace sdk
