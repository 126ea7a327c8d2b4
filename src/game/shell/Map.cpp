#include "game/shell/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/AppData.h"
#include "game/data/GameConstant.h"
#include "game/data/GamePreference.h"
#include "game/shell/MapManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TransitionLevel.h"

namespace game {

namespace {

// Later than the manager's numbering (0.1 s), since the saved state is read by level number.
constexpr double kLoadDelay = 0.15;
// A locked badge shakes sideways by this much (canvas units), briefly, as a head says no.
constexpr engine::Vector2 kShake{18, 0};
constexpr float kShakeSeconds = 0.4f;

}  // namespace

void Map::Start() {
  btnLevel = GetComponent<engine::Button>();
  if (engine::GameObject* icon = gameObject()->child(0)) {
    iconBtn = icon->GetComponent<engine::Image>();
    if (engine::GameObject* label = icon->child(0)) txtLevel = label->GetComponent<engine::Text>();
  }
  Invoke(&Map::LoadData, kLoadDelay);
  if (btnLevel) btnLevel->onClick.AddListener(this, &Map::LoadLevel);
  if (btnLevel) btnLevel->onClickRefused.AddListener(this, &Map::ShakeLocked);
}

void Map::LoadData() {
  LoadDataLevelUnLock();
  UnlockLevelHandle();
  SetIconButtonMap();
}

void Map::LoadDataLevelUnLock() {
  if (engine::PlayerPrefs::HasKey(GamePreference::LevelUnLock + std::to_string(level)))
    unlock = GamePreference::GetLevelUnlock(level);
}

void Map::UnlockLevelHandle() {
  if (btnLevel) btnLevel->interactable = unlock;
}

void Map::SetIconButtonMap() {
  if (!iconBtn) return;
  const MapManager* manager = MapManager::instance.get();
  auto sprite = [manager](MapManager::ButtonLook look) {
    return manager ? manager->spritesButtonLevel[look] : nullptr;
  };
  iconBtn->sprite = sprite(unlock ? MapManager::kUnlocked : MapManager::kLocked);
  if (txtLevel) txtLevel->gameObject()->SetActive(unlock);
  if (manager && level == manager->currentLevelSelect) iconBtn->sprite = sprite(MapManager::kCurrent);
  iconBtn->SetNativeSize();
}

// "CurrentLevel" goes, so the Gameplay scene plays the chosen level from its start.
void Map::LoadLevel() {
  engine::PlayerPrefs::DeleteKey(GamePreference::CurrentLevel);
  AppData::level = level;
  AppData::nameScene = engine::SceneManager::GetActiveScene().name;
  GamePreference::SetCurrentLevelSelect(level);
  if (TransitionLevel::instance) TransitionLevel::instance->FadeTrasition(GameConstant::GAMEPLAY);
}

// A shake still under way goes on; each tap is heard.
void Map::ShakeLocked() {
  SoundManager::Play(SoundEffect::Locked);
  if (!iconBtn || shake_.IsActive()) return;
  shake_ = engine::DOPunchAnchorPos(iconBtn->rectTransform(), kShake, kShakeSeconds);
}

}  // namespace game
