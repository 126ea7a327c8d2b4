#pragma once

#include <memory>
#include <string>

#include "sdk/mobileads/FullScreenAd.h"

namespace sdk {

// An interstitial of the mobile-ads SDK: one handle per advert, loaded with a request, shown once.
class InterstitialAd : public FullScreenAd<InterstitialAd> {
 public:
  static constexpr const char* kFormat = "mobile.interstitial";

  static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);
  void Show() { Present({}); }

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace sdk
