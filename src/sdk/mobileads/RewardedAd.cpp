#include "sdk/mobileads/RewardedAd.h"

#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

namespace {
constexpr const char* kFormat = "mobile.rewarded";
// A house advert's reward: the game decides what it buys.
const EarnedReward kReward{"Continue", 1};
}  // namespace

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& adUnitId) {
  return std::shared_ptr<RewardedAd>(new RewardedAd(adUnitId));
}

void RewardedAd::LoadAd(const AdRequest&) {
  AdServer::Request(kFormat, [self = shared_from_this()](std::optional<AdErrorCode> error) {
    if (error) {
      self->onAdFailedToLoad.Invoke(*self, AdFailedToLoadEventArgs{LoadAdError(*error)});
      return;
    }
    self->loaded_ = true;
    self->onAdLoaded.Invoke(*self, AdEventArgs{});
  });
}

void RewardedAd::Show() {
  if (!loaded_) return FailToShow(AdErrorCode::NotReady);
  loaded_ = false;
  if (AdServer::DisplayFails(kFormat)) return FailToShow(AdErrorCode::DisplayFailed);
  auto self = shared_from_this();
  FullScreenShow show;
  show.format = kFormat;
  show.rewarded = true;
  show.onDisplayed = [self] { self->onAdOpening.Invoke(*self, AdEventArgs{}); };
  show.onReward = [self] { self->onUserEarnedReward.Invoke(*self, kReward); };
  show.onClosed = [self] { self->onAdClosed.Invoke(*self, AdEventArgs{}); };
  if (!FullScreenAds::Present(std::move(show))) FailToShow(AdErrorCode::AlreadyShowing);
}

void RewardedAd::FailToShow(AdErrorCode code) {
  PlatformWork::NextFrame([self = shared_from_this(), code] { self->onAdFailedToShow.Invoke(*self, AdErrorEventArgs{AdError(code)}); });
}

}  // namespace sdk
