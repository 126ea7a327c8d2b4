#pragma once

#include <memory>
#include <string>

#include "sdk/mobileads/FullScreenAd.h"

namespace sdk {

// A rewarded advert of the mobile-ads SDK: one handle per advert; once shown it pays its reward
// after it has played its length, and reports closed when the player closes it.
class RewardedAd : public FullScreenAd<RewardedAd> {
 public:
  static constexpr const char* kFormat = "mobile.rewarded";

  static std::shared_ptr<RewardedAd> Create(const std::string& adUnitId);
  void Show();

  engine::Event<const RewardedAd&, const EarnedReward&> onUserEarnedReward;

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace sdk
