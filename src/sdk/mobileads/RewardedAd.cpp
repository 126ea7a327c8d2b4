#include "sdk/mobileads/RewardedAd.h"

namespace sdk {

namespace {
// A house advert's reward: the game decides what it buys.
const EarnedReward kReward{"Continue", 1};
}  // namespace

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(adUnitId));
}

void RewardedAd::Show() {
  FullScreenShow show;
  show.rewarded = true;
  show.onReward = [self = Self()] { self->onUserEarnedReward.Invoke(*self, kReward); };
  Present(std::move(show));
}

}  // namespace sdk
