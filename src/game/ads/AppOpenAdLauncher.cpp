#include "game/ads/AppOpenAdLauncher.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdPlacement.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/data/GamePreference.h"
#include "sdk/mobileads/MobileAds.h"

namespace game {

void AppOpenAdLauncher::Awake() {
  Singleton<AppOpenAdLauncher>::Awake();
  // A second launcher is already gone.
  if (m_Instance.get() != this) return;
  // Read before the first level saves anything: the current level is saved as soon as one
  // starts, so without it nothing of an earlier run is kept.
  AppOpenAdManager::Instance().Pacing().NoteStart(engine::PlayerPrefs::HasKey(GamePreference::CurrentLevel));
  sdk::MobileAds::Initialize([](const sdk::InitializationStatus&) { AppOpenAdManager::Instance().LoadAd(); });
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (paused) return;
  if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds) AppOpenAdManager::Instance().ShowAdIfAvailable(AdPlacement::kResume);
}

}  // namespace game
