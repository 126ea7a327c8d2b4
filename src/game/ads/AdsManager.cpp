#include "game/ads/AdsManager.h"

#include "engine/core/SceneManager.h"
#include "game/ads/GoogleAdmob.h"
#include "game/ads/MaxSDKAds.h"

namespace game {

// The first facade stays registered for the whole run; a later one survives scene loads too,
// and its drivers start as the first ones did.
void AdsManager::Awake() {
  if (!Instance) Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  googleAds = GetComponent<GoogleAdmob>();
  maxSdkAds = GetComponent<MaxSDKAds>();
}

void AdsManager::ShowBanner() {
  if (maxSdkAds) maxSdkAds->ShowBanner();
}

void AdsManager::ShowInterstitialAd(const char* placement) {
  if (maxSdkAds) maxSdkAds->ShowInterstitialAd(placement);
}

void AdsManager::ShowRewardAd() {
  if (maxSdkAds) maxSdkAds->ShowRewardAd();
}

bool AdsManager::IsRewardAdReady() const { return maxSdkAds && maxSdkAds->IsRewardAdReady(); }

}  // namespace game
