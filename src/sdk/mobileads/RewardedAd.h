#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/mobileads/MobileAdsTypes.h"

namespace sdk {

// A rewarded advert of the mobile-ads SDK: one handle per advert; once shown it pays its reward
// after it has played its length, and reports closed when the player closes it.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  static std::shared_ptr<RewardedAd> Create(const std::string& adUnitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  void Show();

  engine::Event<const RewardedAd&, const AdEventArgs&> onAdLoaded;
  engine::Event<const RewardedAd&, const AdFailedToLoadEventArgs&> onAdFailedToLoad;
  engine::Event<const RewardedAd&, const AdEventArgs&> onAdOpening;
  engine::Event<const RewardedAd&, const AdErrorEventArgs&> onAdFailedToShow;
  engine::Event<const RewardedAd&, const EarnedReward&> onUserEarnedReward;
  engine::Event<const RewardedAd&, const AdEventArgs&> onAdClosed;

 private:
  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  void FailToShow(AdErrorCode code);

  std::string adUnitId_;
  bool loaded_ = false;
};

}  // namespace sdk
