#include "game/shell/TransitionLevel.h"

namespace game {

void TransitionLevel::Awake() {
  if (!instance) instance = this;
}

// The panel's title, buttons and win pictures are built with the scene transitions.
void TransitionLevel::CommingSoonStatus(int level) {}
void TransitionLevel::SetCharacterWin() {}

}  // namespace game
