#include "game/play/GameplayController.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GameAnalytics.h"
#include "game/data/AppData.h"
#include "game/data/GameConstant.h"
#include "game/data/GamePreference.h"
#include "game/items/CorrectProgress.h"
#include "game/items/PopupEndGame.h"
#include "game/items/TimeCountDown.h"
#include "game/play/CameraFollow.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/play/SituationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TransitionLevel.h"
#include "sdk/analytics/Analytics.h"

namespace game {

namespace {

// Levels whose stories end on a fade of their own instead of the level-end animation.
bool EndsOnFade(int level) { return level == 5 || level == 9; }
constexpr double kFadeEndSeconds = 2;

// The level-end animation: a short lead-in, then its three states.
constexpr double kLevelEndLeadIn = 0.1;
constexpr float kMoveToFinishSeconds = 0.4f;
constexpr double kEndSceneSeconds = 0.4;
constexpr double kIdleSeconds = 1.5;
constexpr double kFinishSceneSeconds = 0.6;

// The replay resets the level while the fade overlay covers the screen.
constexpr double kReplayCoverSeconds = 0.5;

constexpr float kSituationFadeSeconds = 1;
constexpr double kSituationCoverSeconds = 1;

constexpr float kPulseSeconds = 0.3f;
constexpr engine::Vector3 kPulseScale{1.1f, 1.1f, 0};
constexpr engine::Vector3 kRestScale{1, 1, 0};

engine::Button* ButtonNamed(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

template <class T>
void Show(const engine::Ref<T>& target, bool shown) {
  if (target) target->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& target, bool shown) {
  if (target) target->SetActive(shown);
}

}  // namespace

void GameplayController::Awake() {
  if (!Instance) Instance = this;
}

void GameplayController::Start() {
  if (LevelManager::Instance) GamePreference::SetCurrentLevel(CurrentLevel());
  nextLevelUnlock = CurrentLevel() + 1;
  if (correctProgress) correctProgress->SetTextLevel();
  LoadObject();
  AddListenerButtons();
  Show(panelProgress, false);
  Show(btnPlay, false);
  AnimationTextPlay();
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

// The named buttons are looked up while still shown; what is not found keeps its authored value.
void GameplayController::LoadObject() {
  if (engine::Button* back = ButtonNamed("ButtonMap")) btnBack = back;
  if (engine::Button* play = ButtonNamed("ButtonPlay")) btnPlay = play;
  if (TransitionLevel::instance) btnNextLevel = TransitionLevel::instance->btnNextLevel;
  if (auto* progress = engine::FindObjectOfType<CorrectProgress>()) correctProgress = progress;
  if (auto* story = engine::FindObjectOfType<Situation>()) situation = story;
}

// Every handler is bound to this controller, so when the scene goes its handlers go with it:
// the level-complete panel's Next button, which outlives the scene, only ever reaches the
// live controller.
void GameplayController::AddListenerButtons() {
  if (btnBack) btnBack->onClick.AddListener(this, &GameplayController::BackToMap);
  if (btnPlay) btnPlay->onClick.AddListener(this, &GameplayController::GameResume);
  if (btnNextLevel) btnNextLevel->onClick.AddListener(this, &GameplayController::NextLevel);
  if (btnReplay) btnReplay->onClick.AddListener(this, &GameplayController::OnClickButtonReplay);
}

// One pulse at a time: a replay restarts the pulse from rest instead of stacking another
// endless one on the label.
void GameplayController::AnimationTextPlay() {
  engine::Transform* label = btnPlay ? btnPlay->transform()->GetChild(0) : nullptr;
  if (!label) return;
  playPulse.Kill();
  label->localScale = kRestScale;
  playPulse = engine::Sequence::Create();
  playPulse.Append(engine::DOScale(label, kPulseScale, kPulseSeconds)).Append(engine::DOScale(label, kRestScale, kPulseSeconds));
  playPulse.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void GameplayController::GameResume() {
  if (SituationManager::instance) SituationManager::instance->StartSituation();
  StartLevelClock();
  Show(btnPlay, false);
  Show(btnMap, false);
  Show(panelProgress, true);
  Show(txtLevel, false);
}

// A level's time runs from the Play that starts its first situation, on the game's clock, which
// stands still while an advert or a pause holds the game.
void GameplayController::StartLevelClock() {
  if (LevelManager::Instance && LevelManager::Instance->situationNumber != 1) return;
  levelStartTime = engine::Time::time;
  GameAnalytics::LevelStart();
}

void GameplayController::TransitionSituationFadeIn() {
  if (!panelTransitionSituation) return;
  panelTransitionSituation->gameObject()->SetActive(true);
  engine::Ref<GameplayController> self = this;
  engine::DOFade(panelTransitionSituation.get(), 1, kSituationFadeSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->Invoke(&GameplayController::TransitionSituationFadeOut, kSituationCoverSeconds);
      });
}

void GameplayController::TransitionSituationFadeOut() {
  if (!panelTransitionSituation) return;
  engine::Ref<engine::Image> panel = panelTransitionSituation;
  engine::DOFade(panel.get(), 0, kSituationFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([panel] {
    if (panel) panel->gameObject()->SetActive(false);
  });
}

void GameplayController::ShowPopupNextLevel() { StartCoroutine(IEShowPopupNextLevel()); }

engine::Routine GameplayController::IEShowPopupNextLevel() {
  SoundManager::Play(SoundEffect::Complete);
  if (EndsOnFade(CurrentLevel())) {
    TransitionSituationFadeIn();
    co_await engine::WaitForSeconds(kFadeEndSeconds);
  } else {
    co_await PlayLevelEnd();
  }
  GameWin();
}

// The level-end animation grows from the story's finish point when the skeleton has one.
engine::Routine GameplayController::PlayLevelEnd() {
  Show(transionLevelAnim, true);
  co_await engine::WaitForSeconds(kLevelEndLeadIn);
  if (transionLevelAnim && situation && situation->boneFinish) {
    const engine::Vector3 finish =
        situation->transform()->TransformPoint({situation->boneFinish->worldX, situation->boneFinish->worldY, 0});
    engine::DOMove(transionLevelAnim->transform(), {finish.x, finish.y, 0}, kMoveToFinishSeconds);
  }
  if (transionLevelAnim) transionLevelAnim->Play("EndScene");
  co_await engine::WaitForSeconds(kEndSceneSeconds);
  if (transionLevelAnim) transionLevelAnim->Play("Idle");
  co_await engine::WaitForSeconds(kIdleSeconds);
  if (transionLevelAnim) transionLevelAnim->Play("FinishScene");
  co_await engine::WaitForSeconds(kFinishSceneSeconds);
  Show(transionLevelAnim, false);
}

void GameplayController::GameWin() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitialAd(AdPlacement::kWin);
  ShowPopupWinGame();
}

void GameplayController::ShowPopupWinGame() {
  const TransitionLevel* transition = TransitionLevel::instance.get();
  if (!transition || !transition->transitionLevelAnim) return;
  transition->transitionLevelAnim->gameObject()->SetActive(true);
  transition->transitionLevelAnim->Play("Idle");
  GameAnalytics::LevelComplete(engine::Time::time - levelStartTime);
}

void GameplayController::GameOver() {
  if (timeCountDown) timeCountDown->startCountDown = true;
  ShowPopupEndGame();
  SoundManager::Play(SoundEffect::Popup);
}

void GameplayController::ShowPopupEndGame() { Show(popupEndGame, true); }

void GameplayController::OnClickButtonReplay() {
  if (timeCountDown) timeCountDown->startCountDown = false;
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitialAd(AdPlacement::kReplay);
  StartCoroutine(IEReplay());
}

void GameplayController::Replay() { StartCoroutine(IEReplay()); }

engine::Routine GameplayController::IEReplay() {
  GameAnalytics::Replay();
  if (TransitionLevel* transition = TransitionLevel::instance.get())
    transition->StartCoroutine(transition->IEFadeTrasitionGameOver());
  Show(btnPlay, false);
  Show(btnReplay, false);
  co_await engine::WaitForSeconds(kReplayCoverSeconds);
  if (timeCountDown) timeCountDown->SetTimeCountDown();
  Show(popupEndGame, false);
  Show(btnMap, true);
  Show(btnSetting, true);
  if (correctProgress) correctProgress->ResetSilderValue();
  if (situation) situation->ResetStateAnimationToFirstSituation();
  if (CameraFollow::Instance) CameraFollow::Instance->LoadCameraSetting();
  AnimationTextPlay();
}

// Needs the app object, a network and the ads facade; otherwise the popup and its count go on.
// A tap that brings no advert (no network, no facade, none ready) is told so on the popup;
// the countdown goes on either way.
void GameplayController::Save() {
  const bool allowed = GameManager::instance && GameManager::instance->CheckInternet() && AdsManager::Instance;
  if ((!allowed || !AdsManager::Instance->IsRewardAdReady()) && PopupEndGame::instance) PopupEndGame::instance->ShowNoVideo();
  if (allowed) AdsManager::Instance->ShowRewardAd();
}

// The countdown stays armed: it pauses with its hidden popup and runs again from a full ring
// at the next failure.
void GameplayController::ReceivedReward() {
  GameAnalytics::Continue();
  Show(popupEndGame, false);
  if (timeCountDown) timeCountDown->SetTimeCountDown();
  if (SituationManager::instance) SituationManager::instance->ResetStateAnimationSituation();
  if (CameraFollow::Instance) CameraFollow::Instance->LoadCameraSetting();
}

// The next level is saved as reached before the transition starts.
void GameplayController::NextLevel() {
  sdk::Analytics::LogEvent("NextLevel");
  const int next = nextLevelUnlock;
  GamePreference::SetCurrentLevel(next);
  GamePreference::SetCurrentLevelSelect(next);
  GamePreference::SetLevelUnlock(next, true);
  AppData::level = next;
  if (TransitionLevel::instance) TransitionLevel::instance->TrasitionLevel(GameConstant::GAMEPLAY);
}

void GameplayController::BackToMap() {
  if (TransitionLevel::instance) TransitionLevel::instance->FadeTrasition(GameConstant::MAP);
}

// With no saved level the next Gameplay scene plays AppData::level, which is 1.
void GameplayController::BackToLevel1() {
  AppData::level = 1;
  engine::PlayerPrefs::DeleteKey(GamePreference::CurrentLevel);
  GamePreference::SetCurrentLevelSelect(1);
  if (TransitionLevel::instance) TransitionLevel::instance->FadeTrasition(GameConstant::GAMEPLAY);
}

void GameplayController::ShowPanelSetting() {
  if (!panelSetting || !settingContent) return;
  panelSetting->SetActive(true);
  settingContent->transform()->localScale = kRestScale;
  engine::DOPunchScale(settingContent->transform(), {0.2f, 0.2f, 0}, 0.2f, 1, 1).SetEase(engine::Ease::Linear);
}

void GameplayController::HidePanelSetting() {
  if (!panelSetting || !settingContent) return;
  engine::Ref<engine::GameObject> panel = panelSetting;
  engine::DOScale(settingContent->transform(), {0, 0, 0}, 0.5f).SetEase(engine::Ease::InOutExpo).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
}

// A quit before the next level's scene has loaded keeps the level being left as current.
void GameplayController::OnApplicationQuit() {
  if (LevelManager::Instance) GamePreference::SetCurrentLevel(CurrentLevel());
}

int GameplayController::CurrentLevel() const { return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0; }

}  // namespace game
