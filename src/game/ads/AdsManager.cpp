#include "game/ads/AdsManager.h"

namespace game {

void AdsManager::Awake() {
  if (!Instance) Instance = this;
}

// The mediation driver that shows the adverts is wired in with the ads work; until then a
// request has nothing to show and play goes on.
void AdsManager::ShowInterstitialAd() {}
void AdsManager::ShowBanner() {}
void AdsManager::ShowRewardAd() {}

}  // namespace game
