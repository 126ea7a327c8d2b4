#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/mobileads/MobileAdsTypes.h"

namespace sdk {

// An app-open advert of the mobile-ads SDK: loaded through Load, which hands the callback either
// the advert or the error; shown once, full-screen.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error)>;

  // Exactly one call of the callback per request, a latency later.
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback callback);

  // Presented, then dismissed when the player closes it; or failed to present.
  void Show();
  const std::string& adUnitId() const { return adUnitId_; }

  engine::Event<const AppOpenAd&, const AdEventArgs&> onAdDidDismissFullScreenContent;
  engine::Event<const AppOpenAd&, const AdErrorEventArgs&> onAdFailedToPresentFullScreenContent;
  engine::Event<const AppOpenAd&, const AdEventArgs&> onAdDidPresentFullScreenContent;
  engine::Event<const AppOpenAd&, const AdEventArgs&> onAdDidRecordImpression;
  engine::Event<const AppOpenAd&, const AdValueEventArgs&> onPaidEvent;

 private:
  AppOpenAd(std::string adUnitId, std::string format) : adUnitId_(std::move(adUnitId)), format_(std::move(format)) {}
  void FailToPresent(AdErrorCode code);

  std::string adUnitId_;
  std::string format_;
  bool shown_ = false;
};

}  // namespace sdk
