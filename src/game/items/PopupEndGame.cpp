#include "game/items/PopupEndGame.h"

#include "game/play/GameplayController.h"

namespace game {

void PopupEndGame::Awake() {
  if (!instance) instance = this;
}

void PopupEndGame::Start() {
  if (!btnSave) return;
  btnSave->onClick.AddListener(this, [] {
    if (GameplayController::Instance) GameplayController::Instance->Save();
  });
}

}  // namespace game
