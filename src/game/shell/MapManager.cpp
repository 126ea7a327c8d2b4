/*
 * Fills the level map with buttons cloned from one template, then numbers them in a second,
 * delayed step. Start reads the saved choice first, builds the list and schedules the numbering.
 * The numbering walks that same list, so the order of creation decides which level a button stands
 * for.
 */
#include "game/shell/MapManager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GamePreference.h"
#include "game/shell/Map.h"

namespace game {

namespace {

// The buttons are numbered before any of them reads its saved state (Map waits 0.15 s).
constexpr double kNumberingDelay = 0.1;

}  // namespace

void MapManager::Awake() {
  if (!instance) instance = this;
}

void MapManager::Start() {
  InitEverything();
  CreateButtonLevel();
  Invoke(&MapManager::SetTextButtonLevel, kNumberingDelay);
}

void MapManager::InitEverything() {
  if (engine::PlayerPrefs::HasKey(GamePreference::CurrentLevelSelect))
    currentLevelSelect = GamePreference::GetCurrentLevelSelect();
}

void MapManager::CreateButtonLevel() {
  engine::Transform* container = containButtonLevel ? containButtonLevel->transform() : nullptr;
  for (int i = 0; i < levelAmount; ++i) {
    engine::GameObject* button = engine::Instantiate(btnLevel, container, false);
    if (!button) return;
    button->SetName("ButtonLevel" + std::to_string(i));
    listButtonLevel.push_back(button);
  }
}

// Level 1 is always playable.
void MapManager::SetTextButtonLevel() {
  for (size_t i = 0; i < listButtonLevel.size(); ++i) {
    Map* map = listButtonLevel[i] ? listButtonLevel[i]->GetComponent<Map>() : nullptr;
    if (!map) continue;
    // The list index counts from 0 and levels from 1, so the object named ButtonLevel0 becomes
    // level 1 and shows "1".
    map->level = static_cast<int>(i) + 1;
    if (map->txtLevel) map->txtLevel->text = std::to_string(map->level);
  }
  if (!listButtonLevel.empty() && listButtonLevel.front())
    if (Map* first = listButtonLevel.front()->GetComponent<Map>()) first->unlock = true;
}

}  // namespace game
