/*
 * Loads an app-open advert under the format its ad unit ranks for, then shows it once on the
 * shared full-screen screen. The advert keeps that format, so its load and its display follow the
 * same settings. Callbacks hold a shared pointer to the advert, which must therefore be owned by
 * one, as Load arranges.
 */
#include "sdk/mobileads/AppOpenAd.h"

#include "sdk/mobileads/MobileAds.h"
#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest&, LoadCallback callback) {
  const std::string format = MobileAds::AppOpenFormat(adUnitId);
  AdServer::Request(format, [adUnitId, format, callback = std::move(callback)](std::optional<AdErrorCode> error) {
    if (error)
      callback(nullptr, LoadAdError(*error));
    else
      callback(std::shared_ptr<AppOpenAd>(new AppOpenAd(adUnitId, format)), std::nullopt);
  });
}

void AppOpenAd::Show() {
  // An advert plays once: showing it again fails as showing one that is not loaded does.
  if (shown_) return FailToPresent(AdErrorCode::NotReady);
  // Set before the display is tried, so an attempt that fails also uses the advert up.
  shown_ = true;
  if (AdServer::DisplayFails(format_)) return FailToPresent(AdErrorCode::DisplayFailed);
  // Keeps the advert alive for its events even if the game drops its handle during the show.
  auto self = shared_from_this();
  FullScreenShow show;
  show.format = format_;
  show.onDisplayed = [self] {
    self->onAdDidPresentFullScreenContent.Invoke(*self, AdEventArgs{});
    self->onAdDidRecordImpression.Invoke(*self, AdEventArgs{});
    self->onPaidEvent.Invoke(*self, AdValueEventArgs{MobileAds::HouseAdValue()});
  };
  show.onClosed = [self] { self->onAdDidDismissFullScreenContent.Invoke(*self, AdEventArgs{}); };
  if (!FullScreenAds::Present(std::move(show))) FailToPresent(AdErrorCode::AlreadyShowing);
}

void AppOpenAd::FailToPresent(AdErrorCode code) {
  PlatformWork::NextFrame([self = shared_from_this(), code] {
    self->onAdFailedToPresentFullScreenContent.Invoke(*self, AdErrorEventArgs{AdError(code)});
  });
}

}  // namespace sdk
