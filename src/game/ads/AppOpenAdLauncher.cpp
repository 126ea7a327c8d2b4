#include "game/ads/AppOpenAdLauncher.h"

#include "game/ads/AdPlacement.h"
#include "game/ads/AppOpenAdManager.h"
#include "sdk/mobileads/MobileAds.h"

namespace game {

void AppOpenAdLauncher::Awake() {
  Singleton<AppOpenAdLauncher>::Awake();
  // A second launcher is already gone.
  if (m_Instance.get() != this) return;
  sdk::MobileAds::Initialize([](const sdk::InitializationStatus&) { AppOpenAdManager::Instance().LoadAd(); });
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (paused) return;
  if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds) AppOpenAdManager::Instance().ShowAdIfAvailable(AdPlacement::kResume);
}

}  // namespace game
