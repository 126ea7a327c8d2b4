#include "sdk/mobileads/InterstitialAd.h"

#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

namespace {
constexpr const char* kFormat = "mobile.interstitial";
}  // namespace

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(adUnitId));
}

void InterstitialAd::LoadAd(const AdRequest&) {
  AdServer::Request(kFormat, [self = shared_from_this()](std::optional<AdErrorCode> error) {
    if (error) {
      self->onAdFailedToLoad.Invoke(*self, AdFailedToLoadEventArgs{LoadAdError(*error)});
      return;
    }
    self->loaded_ = true;
    self->onAdLoaded.Invoke(*self, AdEventArgs{});
  });
}

void InterstitialAd::Show() {
  if (!loaded_) return FailToShow(AdErrorCode::NotReady);
  loaded_ = false;
  if (AdServer::DisplayFails(kFormat)) return FailToShow(AdErrorCode::DisplayFailed);
  auto self = shared_from_this();
  FullScreenShow show;
  show.format = kFormat;
  show.onDisplayed = [self] { self->onAdOpening.Invoke(*self, AdEventArgs{}); };
  show.onClosed = [self] { self->onAdClosed.Invoke(*self, AdEventArgs{}); };
  if (!FullScreenAds::Present(std::move(show))) FailToShow(AdErrorCode::AlreadyShowing);
}

void InterstitialAd::FailToShow(AdErrorCode code) {
  PlatformWork::NextFrame([self = shared_from_this(), code] { self->onAdFailedToShow.Invoke(*self, AdErrorEventArgs{AdError(code)}); });
}

}  // namespace sdk
