#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The transition controller with the level-complete panel. It survives scene loads so that its
// fades go on across them; each Gameplay scene tells it which level is played and who won.
class TransitionLevel : public engine::Component {
 public:
  static inline engine::Ref<TransitionLevel> instance;

  void Awake() override;

  // Prepares the level-complete panel for `level`: the last level offers a coming-soon title and
  // a replay button instead of the next-level button.
  virtual void CommingSoonStatus(int level);
  // Makes the level-complete panel show the character of the level's `sex`.
  virtual void SetCharacterWin();
};

}  // namespace game
