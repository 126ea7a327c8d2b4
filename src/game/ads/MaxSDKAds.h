#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/ads/AdLoadChain.h"
#include "sdk/mediation/MediationTypes.h"

namespace game {

// The mediation driver: starts the ad-mediation SDK, keeps an interstitial and a rewarded
// advert loaded (retrying failed loads with a growing delay, one load or retry at a time per ad
// unit), shows them when the facade asks, and shows the banner. While one of its full-screen
// adverts is up it raises AppOpenAdManager::ResumeFromAds, so that coming back from it shows no
// app-open advert.
class MaxSDKAds : public engine::Component {
 public:
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;

  MaxSDKAds();
  void Start() override;

  void ShowBanner();
  void LoadInterstitial();
  void ShowInterstitialAd(const char* placement);
  void ShowRewardAd();
  bool IsRewardAdReady() const;
  bool HasInternet();
  // Hooks for a loading indicator while waiting for a rewarded advert; nothing is shown.
  void UILoadingAds();
  void UILoadingAdsComplete();

 private:
  // Interstitial retries wait 2, 4, then 8 seconds; rewarded ones up to 64.
  static constexpr int kInterstitialBackOffCap = 3;
  static constexpr int kRewardedBackOffCap = 6;
  // How long WaitBiddingReward waits for a rewarded advert to become ready.
  static constexpr float kBiddingWait = 3.0f;

  static double BackOff(int attempt, int cap);
  double ReloadDelay() const;

  void OnSdkInitialized(const sdk::SdkConfiguration& configuration);

  void InitializeBannerAds();
  void ToggleBannerVisibility();
  void InitializeMRecAds();
  void ToggleMRecVisibility();
  void UINotAvailableLoadedAds();
  void OnBannerAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnBannerAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnBannerAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnMRecAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnMRecAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnMRecAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnMRecAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);

  void InitializeInterstitialAds();
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo, const sdk::AdInfo& adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);

  void InitializeRewardedAds();
  void LoadRewardedAd();
  engine::Routine WaitBiddingReward();
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo, const sdk::AdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const sdk::AdReward& reward, const sdk::AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);

  void InitializeRewardedInterstitialAds();
  void LoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();
  void OnRewardedInterstitialAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo,
                                                    const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdDisplayedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdReceivedRewardEvent(const std::string& adUnitId, const sdk::AdReward& reward,
                                                   const sdk::AdInfo& adInfo);
  void OnRewardedInterstitialAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);

  // Settings of the publisher's mediation account (assets/config/ads.json).
  std::string MaxSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
  // The banner's handlers are subscribed and the banner created once per run of the driver.
  bool bannerPrepared = false;
  // Where the interstitial on screen was asked for, for its impression.
  std::string interstitialPlacement;
  AdLoadChain interstitialLoads;
  AdLoadChain rewardedLoads;
  AdLoadChain rewardedInterstitialLoads;
};

}  // namespace game
