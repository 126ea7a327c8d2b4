#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The end-of-game popup: its Save button asks for a rewarded continue through the Gameplay
// controller. The popup's replay button belongs to the controller.
class PopupEndGame : public engine::Component {
 public:
  static inline engine::Ref<PopupEndGame> instance;

  engine::Ref<engine::Button> btnNextLevel;  // authored on the popup, not wired here
  engine::Ref<engine::Button> btnSave;

  void Awake() override;
  void Start() override;
};

}  // namespace game
