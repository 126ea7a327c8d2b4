#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

class TransitionLevel;

// The transition controller's own canvas, above every scene's: the fade panel, the
// level-complete panel ("PanelLevelComplete") and the fade overlay ("FadeOverlay"), in that
// order from the bottom. Built once, in the first scene; it survives every later load.
class TransitionPanels {
 public:
  static constexpr int kSortingOrder = 50;

  static TransitionLevel* Build();

 private:
  static void BuildLevelComplete(TransitionLevel& transition, engine::GameObject* canvas);
  static void BuildWinPictures(TransitionLevel& transition, engine::GameObject* card);
  static void BuildStars(engine::GameObject* card);
  static void BuildFadeOverlay(TransitionLevel& transition, engine::GameObject* canvas);
  static void AddPanelStates(engine::Animator& animator);
  static void AddOverlayStates(engine::Animator& animator);
};

}  // namespace game
