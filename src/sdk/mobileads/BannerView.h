#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/mobileads/MobileAdsTypes.h"
#include "sdk/standin/BannerStrip.h"

namespace sdk {

// A banner of the mobile-ads SDK: shown at the bottom of the screen once it has loaded, for as
// long as its handle lives. A tap on it opens the advert (opening) and returns (closed).
class BannerView {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  bool isVisible() const { return strip_.visible(); }

  engine::Event<const BannerView&, const AdEventArgs&> onAdLoaded;
  engine::Event<const BannerView&, const AdFailedToLoadEventArgs&> onAdFailedToLoad;
  engine::Event<const BannerView&, const AdEventArgs&> onAdOpening;
  engine::Event<const BannerView&, const AdEventArgs&> onAdClosed;

 private:
  BannerView();
  void Clicked();

  BannerStrip strip_;
  std::weak_ptr<BannerView> weakSelf_;
};

}  // namespace sdk
