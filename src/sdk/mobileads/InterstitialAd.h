#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/mobileads/MobileAdsTypes.h"

namespace sdk {

// An interstitial of the mobile-ads SDK: one handle per advert, loaded with a request, shown once.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);

  // Loaded or failed to load follows, a latency later.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  // Opening, then closed when the player closes it; or failed to show.
  void Show();

  engine::Event<const InterstitialAd&, const AdEventArgs&> onAdLoaded;
  engine::Event<const InterstitialAd&, const AdFailedToLoadEventArgs&> onAdFailedToLoad;
  engine::Event<const InterstitialAd&, const AdEventArgs&> onAdOpening;
  engine::Event<const InterstitialAd&, const AdErrorEventArgs&> onAdFailedToShow;
  engine::Event<const InterstitialAd&, const AdEventArgs&> onAdClosed;

 private:
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  void FailToShow(AdErrorCode code);

  std::string adUnitId_;
  bool loaded_ = false;
};

}  // namespace sdk
