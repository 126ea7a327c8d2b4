#include "game/items/PopupEndGame.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/play/GameplayController.h"

namespace game {

namespace {

// Long enough to read three words, short enough to leave the ring in view for the rest.
constexpr double kNoVideoSeconds = 1.6;

}  // namespace

void PopupEndGame::Awake() {
  if (!instance) instance = this;
}

void PopupEndGame::Start() {
  if (!btnSave) return;
  btnSave->onClick.AddListener(this, [] {
    if (GameplayController::Instance) GameplayController::Instance->Save();
  });
}

void PopupEndGame::Update() {
  if (noVideo && noVideo->activeSelf() && engine::Time::time >= noVideoUntil_) noVideo->SetActive(false);
}

// The message does not wait for the next failure on a hidden popup.
void PopupEndGame::OnDisable() {
  if (noVideo) noVideo->SetActive(false);
}

void PopupEndGame::ShowNoVideo() {
  if (!noVideo) return;
  noVideo->SetActive(true);
  noVideoUntil_ = engine::Time::time + kNoVideoSeconds;
  engine::DOPunchScale(noVideo->transform(), {0.08f, 0.08f, 0}, 0.3f, 8, 1);
}

}  // namespace game
