#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The end-of-game popup: its Save button asks for a rewarded continue through the Gameplay
// controller, and when no advert can show the popup says so for a moment. The popup's replay
// button belongs to the controller.
class PopupEndGame : public engine::Component {
 public:
  static inline engine::Ref<PopupEndGame> instance;

  engine::Ref<engine::Button> btnNextLevel;  // authored on the popup, not wired here
  engine::Ref<engine::Button> btnSave;
  engine::Ref<engine::GameObject> noVideo;   // authored, hidden: "No video right now"

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Shows the no-video message for a moment (from the start again if it shows already).
  void ShowNoVideo();

 private:
  double noVideoUntil_ = 0;
};

}  // namespace game
