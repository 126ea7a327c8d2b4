#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/AdLoadChain.h"
#include "sdk/mobileads/BannerView.h"
#include "sdk/mobileads/InterstitialAd.h"
#include "sdk/mobileads/RewardedAd.h"

namespace game {

// The second ads driver, straight on the mobile-ads SDK without mediation. On its first frame it
// starts the SDK and preloads an interstitial and a rewarded advert, and it keeps requesting
// the interstitial after failures and closes; nothing in the game asks it to show anything.
// Each of its three adverts has one load or retry at a time: a show asked for meanwhile joins it.
class GoogleAdmob : public engine::Component {
 public:
  GoogleAdmob();
  void Start() override;

  void ShowBanner();
  void ShowIntersAds();
  std::shared_ptr<sdk::RewardedAd> CreateAndLoadRewardedAd(const std::string& adUnitId);
  void ShowAdsReward();

 private:
  // Failed interstitial loads wait 2, 4, then 8 seconds (at least the facade's reload delay),
  // as the mediation driver's do, so no network cannot make a loop of requests.
  static constexpr int kInterstitialBackOffCap = 3;

  void RequestBanner();
  void RequestInterstitial();
  double ReloadDelay() const;

  void HandleOnAdLoaded(const sdk::BannerView& sender, const sdk::AdEventArgs& args);
  void HandleOnAdFailedToLoad(const sdk::BannerView& sender, const sdk::AdFailedToLoadEventArgs& args);
  void HandleOnAdOpened(const sdk::BannerView& sender, const sdk::AdEventArgs& args);
  void HandleOnAdClosed(const sdk::BannerView& sender, const sdk::AdEventArgs& args);
  void HandleOnAdLeavingApplication(const sdk::BannerView& sender, const sdk::AdEventArgs& args);

  void HandleOnIntersAdLoaded(const sdk::InterstitialAd& sender, const sdk::AdEventArgs& args);
  void HandleOnIntersAdFailedToLoad(const sdk::InterstitialAd& sender, const sdk::AdFailedToLoadEventArgs& args);
  void HandleOnIntersAdOpened(const sdk::InterstitialAd& sender, const sdk::AdEventArgs& args);
  void HandleOnIntersAdClosed(const sdk::InterstitialAd& sender, const sdk::AdEventArgs& args);

  void HandleRewardedAdLoaded(const sdk::RewardedAd& sender, const sdk::AdEventArgs& args);
  void HandleUserEarnedReward(const sdk::RewardedAd& sender, const sdk::EarnedReward& reward);
  void HandleRewardedAdClosed(const sdk::RewardedAd& sender, const sdk::AdEventArgs& args);
  void HandleRewardedAdFailedToLoad(const sdk::RewardedAd& sender, const sdk::AdFailedToLoadEventArgs& args);
  void HandleRewardedAdOpening(const sdk::RewardedAd& sender, const sdk::AdEventArgs& args);
  void HandleRewardedAdFailedToShow(const sdk::RewardedAd& sender, const sdk::AdErrorEventArgs& args);
  void EndRewardedLoad(const sdk::RewardedAd& sender, const sdk::AdFailedToLoadEventArgs& args);

  // Settings of the publisher's mobile-ads account (assets/config/ads.json).
  std::string APP_ID;
  std::string banner_id;
  std::string inter_id;
  std::string reward_id;
  std::shared_ptr<sdk::BannerView> bannerAD;
  std::shared_ptr<sdk::InterstitialAd> interstitial;
  std::shared_ptr<sdk::RewardedAd> rewardAD;
  int interstitialRetryAttempt = 0;
  AdLoadChain bannerLoads;
  AdLoadChain interstitialLoads;
  AdLoadChain rewardedLoads;
};

}  // namespace game
