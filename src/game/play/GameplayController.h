#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/IGameState.h"

namespace game {

class CorrectProgress;
class Situation;
class TimeCountDown;

// The Gameplay scene's controller: the Play button, the level caption, the level-end sequence
// and the level-complete panel, the end-of-game popup, the replay, the rewarded continue, the
// way on to the next level, back to the map or back to level 1, and the settings panel.
// Level play, the item bar and the popup reach it through `Instance` and go on without it when
// none is registered.
class GameplayController : public engine::Component, public IGameState {
 public:
  static inline engine::Ref<GameplayController> Instance;

  int nextLevelUnlock = 0;  // the level after the one being played
  double levelStartTime = 0;  // game time of the Play that started situation 1
  engine::Ref<engine::Text> txtLevel;       // "Level " and the level number
  engine::Ref<engine::Button> btnPlay;      // "ButtonPlay"; shown when the pre-play animation has run once
  engine::Ref<engine::Button> btnReplay;    // offered by the countdown of the end-of-game popup
  engine::Ref<engine::Button> btnBack;      // "ButtonMap"
  engine::Ref<engine::Button> btnNextLevel; // on the level-complete panel, which outlives this scene
  engine::Ref<engine::Button> btnMap;       // hidden during play, shown on replay
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::GameObject> popupEndGame;
  engine::Ref<engine::GameObject> panelProgress;
  engine::Ref<CorrectProgress> correctProgress;
  engine::Ref<Situation> situation;
  engine::Ref<TimeCountDown> timeCountDown;
  engine::Ref<engine::Animator> transionLevelAnim;  // the level-end animation: "EndScene", "Idle", "FinishScene"
  engine::Ref<engine::Image> panelTransitionSituation;  // full-screen cover between two parts of a story
  engine::Ref<engine::GameObject> panelSetting;
  engine::Ref<engine::GameObject> settingContent;  // the box that pops in and shrinks out

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  void GameResume() override;
  void GameWin() override;
  void GameOver() override;

  // Covers the screen for a second between a one-second fade in and out, to cut from one part
  // of a story to the next.
  virtual void TransitionSituationFadeIn();
  void TransitionSituationFadeOut();
  // The level's outro has ended: the level-end sequence leads to the level-complete panel.
  virtual void ShowPopupNextLevel();
  // A failure in the first situation, or the countdown at zero: the level starts again.
  virtual void Replay();
  // The popup's Save button: a rewarded advert, when the network and the ads allow.
  void Save();
  // The reward was granted: the situation that failed is offered again.
  void ReceivedReward();
  void NextLevel();
  void BackToMap();
  void BackToLevel1();
  void ShowPanelSetting();
  void HidePanelSetting();

 private:
  void LoadObject();
  void AddListenerButtons();
  void AnimationTextPlay();
  void StartLevelClock();
  void OnClickButtonReplay();
  void ShowPopupEndGame();
  void ShowPopupWinGame();
  engine::Routine IEShowPopupNextLevel();
  engine::Routine IEReplay();
  engine::Routine PlayLevelEnd();
  int CurrentLevel() const;

  engine::Sequence playPulse;  // the one pulse on the Play label
};

}  // namespace game
