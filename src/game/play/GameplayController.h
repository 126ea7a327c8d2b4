#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CorrectProgress;

// The Gameplay scene's controller: the Play button, the level caption, the level-end sequence,
// the end-of-game popup and the replay. Level play and the item bar reach it through `Instance`
// and go on without it when none is registered.
class GameplayController : public engine::Component {
 public:
  static inline engine::Ref<GameplayController> Instance;

  int nextLevelUnlock = 0;  // the level after the one being played
  engine::Ref<engine::Text> txtLevel;    // "Level " and the level number
  engine::Ref<engine::Button> btnPlay;   // shown when the pre-play animation has run once
  engine::Ref<engine::GameObject> popupEndGame;
  engine::Ref<CorrectProgress> correctProgress;
  engine::Ref<engine::Image> panelTransitionSituation;  // full-screen cover between two parts of a story

  void Awake() override;

  // Covers the screen and uncovers it again, to cut from one part of a story to the next.
  virtual void TransitionSituationFadeIn();
  // The level's outro has ended: the level-end sequence leads to the level-complete panel.
  virtual void ShowPopupNextLevel();
  // A failure after the first situation: the end-of-game popup opens.
  virtual void GameOver();
  // A failure in the first situation: the level starts again from its first situation.
  virtual void Replay();

 private:
  engine::Routine IEReplay();
};

}  // namespace game
