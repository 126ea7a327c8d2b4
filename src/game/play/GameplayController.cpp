#include "game/play/GameplayController.h"

#include "engine/time/Routine.h"
#include "game/items/CorrectProgress.h"
#include "game/play/CameraFollow.h"
#include "game/play/SituationManager.h"

namespace game {

void GameplayController::Awake() {
  if (!Instance) Instance = this;
}

void GameplayController::TransitionSituationFadeIn() {
  if (panelTransitionSituation) panelTransitionSituation->gameObject()->SetActive(true);
}

// The level-end animation and the level-complete panel come with the scene transitions.
void GameplayController::ShowPopupNextLevel() {}

void GameplayController::GameOver() {
  if (popupEndGame) popupEndGame->SetActive(true);
}

void GameplayController::Replay() { StartCoroutine(IEReplay()); }

// The half second lets the fade cover the screen before the story jumps back.
engine::Routine GameplayController::IEReplay() {
  co_await engine::WaitForSeconds(0.5);
  if (popupEndGame) popupEndGame->SetActive(false);
  if (correctProgress) correctProgress->ResetSilderValue();
  if (SituationManager::instance) SituationManager::instance->ResetStateAnimationToFirstSituation();
  if (CameraFollow::Instance) CameraFollow::Instance->LoadCameraSetting();
}

}  // namespace game
