#include "game/play/LevelDataController.h"

#include "engine/core/SceneManager.h"
#include "game/data/GameConstant.h"

namespace game {

// Every copy survives scene loads, registered or not.
void LevelDataController::Awake() {
  if (!instance) instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void LevelDataController::Start() { engine::SceneManager::LoadSceneAsync(GameConstant::GAMEPLAY); }

}  // namespace game
