/*
 * Creates adverts under shared ownership, which the base's Self() relies on.
 */
#include "sdk/mobileads/InterstitialAd.h"

namespace sdk {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(adUnitId));
}

}  // namespace sdk
