#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/scenes/GameplayScene.h"

namespace game {

class GameplayController;
class TimeCountDown;

// The Gameplay scene's controls over the level's screen: the caption, the Play, map and
// settings buttons, the situation fade, the end-of-game popup with its countdown, the
// settings panel with the sound switch, and the level-end animation in the world. Built after
// the level's own parts, and wired to the scene's GameplayController.
class GameplayHud {
 public:
  static constexpr int kSortingOrder = 10;

  static GameplayController* Build(const GameplayScene::Parts& parts);

 private:
  static void BuildButtons(GameplayController& controller, engine::GameObject* canvas);
  static void BuildHintHand(engine::GameObject* canvas);
  static void BuildPopupEndGame(GameplayController& controller, engine::GameObject* canvas);
  static TimeCountDown* BuildCountdown(engine::GameObject* card);
  static engine::GameObject* BuildNoVideo(engine::GameObject* card);
  static void BuildPanelSetting(GameplayController& controller, engine::GameObject* canvas);
  static void BuildSoundSwitch(engine::GameObject* content);
  static void BuildLevelEndAnimation(GameplayController& controller);
  static void AddLevelEndStates(engine::Animator& animator);
};

}  // namespace game
