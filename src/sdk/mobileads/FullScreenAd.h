#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/mobileads/MobileAdsTypes.h"
#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

// What an interstitial and a rewarded advert of the mobile-ads SDK share: one handle per advert,
// loaded with a request (loaded or failed to load follows, a latency later), shown once (opening,
// then closed when the player closes it; or failed to show). `Ad` is the advert's own class,
// which its events pass on, and names its stand-in format in `Ad::kFormat`.
template <class Ad>
class FullScreenAd : public std::enable_shared_from_this<Ad> {
 public:
  void LoadAd(const AdRequest&) {
    AdServer::Request(Ad::kFormat, [self = Self()](std::optional<AdErrorCode> error) {
      if (error) {
        self->onAdFailedToLoad.Invoke(*self, AdFailedToLoadEventArgs{LoadAdError(*error)});
        return;
      }
      self->loaded_ = true;
      self->onAdLoaded.Invoke(*self, AdEventArgs{});
    });
  }
  bool IsLoaded() const { return loaded_; }

  engine::Event<const Ad&, const AdEventArgs&> onAdLoaded;
  engine::Event<const Ad&, const AdFailedToLoadEventArgs&> onAdFailedToLoad;
  engine::Event<const Ad&, const AdEventArgs&> onAdOpening;
  engine::Event<const Ad&, const AdErrorEventArgs&> onAdFailedToShow;
  engine::Event<const Ad&, const AdEventArgs&> onAdClosed;

 protected:
  explicit FullScreenAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  std::shared_ptr<Ad> Self() { return this->shared_from_this(); }

  // Puts the loaded advert on screen with the opening and closed events wired; `show` carries
  // what the advert adds (a reward).
  void Present(FullScreenShow show) {
    if (!loaded_) return FailToShow(AdErrorCode::NotReady);
    loaded_ = false;
    if (AdServer::DisplayFails(Ad::kFormat)) return FailToShow(AdErrorCode::DisplayFailed);
    auto self = Self();
    show.format = Ad::kFormat;
    show.onDisplayed = [self] { self->onAdOpening.Invoke(*self, AdEventArgs{}); };
    show.onClosed = [self] { self->onAdClosed.Invoke(*self, AdEventArgs{}); };
    if (!FullScreenAds::Present(std::move(show))) FailToShow(AdErrorCode::AlreadyShowing);
  }

 private:
  void FailToShow(AdErrorCode code) {
    PlatformWork::NextFrame([self = Self(), code] { self->onAdFailedToShow.Invoke(*self, AdErrorEventArgs{AdError(code)}); });
  }

  std::string adUnitId_;
  bool loaded_ = false;
};

}  // namespace sdk
