/*
 * Plays a level's story as a chain of animation completions: each step puts an animation on the
 * track with a handler, and that handler picks the next step. StartSituation leads to the choice
 * of items; a right answer goes through AnimationCorrectHandle, and the end of its win either
 * raises the shared situation number and queues the next situation or queues the outro. A wrong
 * answer plays the failure and loops it until one of the two reset methods clears the track.
 * Camera moves and rain run beside this chain as timed coroutines, with delays that count from the
 * start of the animation they accompany.
 */
#include "game/play/Situation.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdsManager.h"
#include "game/data/AppData.h"
#include "game/data/GameConstant.h"
#include "game/data/GamePreference.h"
#include "game/items/CorrectProgress.h"
#include "game/items/ItemManager.h"
#include "game/play/CameraFollow.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/shell/TransitionLevel.h"

namespace game {

namespace {

constexpr int kTrack = 0;

// Animation names: a prefix followed by the situation number ("win2").
std::string Numbered(const char* prefix, int situationNumber) { return prefix + std::to_string(situationNumber); }

// These look the singletons up at each use and give null when there is none, so callers test the
// result each time and skip that part of the step.
CameraFollow* Camera() { return CameraFollow::Instance.get(); }
ItemManager* Items() { return ItemManager::instance.get(); }
GameplayController* Controller() { return GameplayController::Instance.get(); }

}  // namespace

void Situation::Awake() {
  // Taken in Awake because StartPrePlay, called from Start, branches on it; the active scene's
  // name serves when no earlier scene was recorded.
  nameScene = AppData::nameScene.value_or(engine::SceneManager::GetActiveScene().name);
}

void Situation::Start() {
  // Must come first: the three steps after it reach the skeleton and its animation state through
  // the references set here, and do nothing while those are null.
  LoadComponents();
  FindBone();
  StartPrePlay();
  ApplySkinRules();
}

void Situation::LoadComponents() {
  situationAnimation = GetComponent<engine::SkeletonAnimation>();
  skeletonRenderer = situationAnimation;
  correctProgress = engine::FindObjectOfType<CorrectProgress>();
  // The controller's first frame may come first and hide the progress panel; it holds the bar.
  if (!correctProgress && Controller()) correctProgress = Controller()->correctProgress;
}

void Situation::FindBone() {
  engine::Skeleton* skeleton = Skeleton();
  if (!skeleton) return;
  boneCamera = skeleton->FindBone("camera");
  boneFinish = skeleton->FindBone("ket");
}

// From the map, level 2 waits half a second before its pre-play animation.
void Situation::StartPrePlay() {
  // Any other scene name starts no animation here, so the handler that brings up the Play button
  // is not subscribed either.
  if (nameScene == GameConstant::MAP) {
    if (CurrentLevel() == 2)
      Invoke(&Situation::SetAnimationDefault, 0.5);
    else
      SetAnimationDefault();
  } else if (nameScene == GameConstant::GAMEPLAY) {
    SetAnimationDefault();
  }
}

// The girl wears the dress saved on level 1 in every later level; before one is saved she
// starts in her nightdress ("vay_ngu"), and a level with both characters puts on the first dress.
void Situation::ApplySkinRules() {
  engine::Skeleton* skeleton = Skeleton();
  const LevelManager* level = LevelManager::Instance.get();
  if (!skeleton || !level) return;
  const bool saved = engine::PlayerPrefs::HasKey(GamePreference::SkinFemale);
  if (!saved && level->sex == Sex::Both) skeleton->SetSkin("vay1");
  // With a dress saved, a female level 3 wears it and returns here, while level 1 falls through to
  // the nightdress. A level with both characters and a saved dress keeps its current skin on level
  // 1.
  if (saved && level->currentLevel != 1) {
    if (level->sex == Sex::Female || level->sex == Sex::Both) {
      skin = GamePreference::GetSkinFemale();
      SetSkinFemale(skin);
    }
    return;
  }
  if (level->sex == Sex::Female) skeleton->SetSkin("vay_ngu");
}

void Situation::SetSkinFemale(const std::string& skinName) {
  if (engine::Skeleton* skeleton = Skeleton()) {
    skeleton->SetSkin(skinName);
    // The slots are reset after the skin changes so that they take their attachments from the new
    // skin instead of keeping those already shown.
    skeleton->SetSlotsToSetupPose();
  }
  // Saved even when there is no skeleton to dress, so the choice still reaches later levels.
  GamePreference::SetSkinFemale(skinName);
}

void Situation::SetAnimationDefault() {
  // The handle is kept because this entry loops: its handler needs it to detach itself after the
  // first cycle.
  defaultHandle = SetAnimation("intro", true, &Situation::OnCompleteAnimationDefault);
  AddAnimation("idle", true);
}

void Situation::OnCompleteAnimationDefault(engine::TrackEntry* entry) {
  if (CameraFollow* camera = Camera()) camera->CameraFollowOff(0.15f);
  if (GameplayController* controller = Controller(); controller && controller->btnPlay)
    controller->btnPlay->gameObject()->SetActive(true);
  // A looping entry completes once per cycle; left subscribed, this would switch the camera off
  // and show the Play button again each time round.
  entry->Complete.Unsubscribe(defaultHandle);
}

// Play is offered only in situation 1, so the camera takes the situation-1 slide.
void Situation::StartSituation() {
  if (CameraFollow* camera = Camera())
    camera->CameraFollowPos(camera->timeDelayCameraMove1, camera->movePos1, camera->speedSituation1);
  // In situation 1 this plays "intro1" once and then loops "idle1".
  const int n = SituationNumber();
  SetAnimation(Numbered("intro", n), false, &Situation::AnimationStart);
  AddAnimation(Numbered("idle", n), true);
}

// Runs when the intro completes, not when it begins; this is the moment the items are offered.
void Situation::AnimationStart(engine::TrackEntry*) {
  CameraFollow* camera = Camera();
  // Both flags are only ever turned on here; when situation 1 does not follow, they keep the
  // values they had.
  if (camera && camera->followCameraSituation1) camera->cameraFollowX = camera->isCameraFollow = true;
  if (ItemManager* items = Items()) items->ShowItemsChoice();
}

void Situation::AnimationCorrectHandle() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level) return;
  // The number is still that of the situation just answered, as it rises only when the win ends.
  // With three situations, 1 and 2 take the first branch and 3 the second.
  if (level->situationNumber < level->numberOfSituation)
    CorrectNotLast(level->currentLevel, level->situationNumber);
  else
    CorrectLast(level->currentLevel);
}

void Situation::AnimationCorrect() {
  SetAnimation(Numbered("win", SituationNumber()), false, &Situation::AnimationComplete);
}

// The stories that do more than play the win: each step is timed to its win animation.
void Situation::CorrectNotLast(int level, int situationNumber) {
  if (level == 2 && situationNumber == 1) {
    StartCoroutine(Level2Situation1Correct());
    // The routine starts the win itself, so going on to the call below would start it a second
    // time.
    return;
  }
  if (level == 2 && situationNumber == 2) {
    StartCoroutine(CameraFollowHandle(0, true));
    // Vertical following is on from 3.8 to 8 seconds into the win: two independent timers started
    // together, one for each edge.
    StartCoroutine(CameraFollowYHandle(3.8f, true));
    StartCoroutine(CameraFollowYHandle(8, false));
  } else if (level == 8 && situationNumber == 2) {
    StartCoroutine(PlayRainFX(13.5f, true));
  }
  AnimationCorrect();
  // The arguments are delay, target position and speed, the same order as in the calls that pass
  // the camera's own fields.
  if (level == 10 && situationNumber == 1)
    if (CameraFollow* camera = Camera()) camera->CameraFollowPos(3, 35, 3.5f);
}

void Situation::CorrectLast(int level) {
  CameraFollow* camera = Camera();
  if (camera && level == 2) camera->CameraFollowOff(0);
  if (camera && level == 6) camera->CameraFollowPos(2, 53, 2);
  if (level == 8) {
    StartCoroutine(PlayRainFX(4.5f, false));
    StartCoroutine(CameraFollowHandle(0, true));
    // Horizontal following lasts for the first 3.3 seconds of the win.
    StartCoroutine(CameraFollowXHandle(0, true));
    StartCoroutine(CameraFollowXHandle(3.3f, false));
  }
  if (camera && level == 10) camera->CameraFollowPos(8, 70, 3.5f);
  // Ends in AnimationWinEnd instead of AnimationComplete, so the situation number stays at the
  // last one and the outro follows.
  SetAnimation(Numbered("win", SituationNumber()), false, &Situation::AnimationWinEnd);
}

void Situation::AnimationComplete(engine::TrackEntry*) {
  LevelManager* level = LevelManager::Instance.get();
  if (!level) return;
  // Three-situation levels show an advert halfway through the story.
  if (level->numberOfSituation == 3 && level->situationNumber == 2 && AdsManager::Instance)
    AdsManager::Instance->ShowInterstitialAd(AdPlacement::kMidLevel);
  // From here on the number means the situation being entered, which the camera moves and
  // animation names below rely on. The test keeps it from passing the last situation.
  if (level->situationNumber < level->numberOfSituation) ++level->situationNumber;
  const int m = level->situationNumber;
  if (correctProgress) correctProgress->SetSilderValue();
  if (CameraFollow* camera = Camera()) {
    if (m == 3) camera->CameraFollowPos(camera->timeDelayCameraMove3, camera->movePos3, camera->speedSituation3);
    if (m == 2) camera->CameraFollowPos(camera->timeDelayCameraMove2, camera->movePos2, camera->speedSituation2);
  }
  // Level 7 goes straight to each idle; level 2 enters situation 2 without an intro and leaves
  // the verdict to its own routine.
  if (level->currentLevel == 7)
    StatusAnimationComplete(false, true);
  else if (level->currentLevel == 2 && m == 2)
    StatusAnimationComplete(false, false);
  else
    StatusAnimationComplete(true, true);
}

// Queues the next situation behind the win that has just ended. After "win1" the number is 2, so
// with an intro "intro2" plays, the items are offered at its end, and "idle2" loops. Without one,
// the items wait for the first cycle of "idle2" to finish.
void Situation::StatusAnimationComplete(bool haveIntro, bool showItemStatus) {
  const int m = SituationNumber();
  if (CameraFollow* camera = Camera()) {
    // Unlike situation 1, this also turns following off when the intro's setting is false.
    // ShowItemsChoice later replaces it with the setting for the choice itself.
    if (m == 3) camera->cameraFollowX = camera->isCameraFollow = camera->followCameraIntro3;
    if (m == 2) camera->cameraFollowX = camera->isCameraFollow = camera->followCameraIntro2;
  }
  if (ItemManager* items = Items(); items && showItemStatus) items->ShowItemStatus(false, false);
  if (haveIntro) {
    AddAnimation(Numbered("intro", m), false, &Situation::ShowItemsChoice);
    AddAnimation(Numbered("idle", m), true);
  } else {
    AddAnimation(Numbered("idle", m), true, &Situation::ShowItemsChoice);
  }
}

void Situation::ShowItemsChoice(engine::TrackEntry*) {
  const int m = SituationNumber();
  CameraFollow* camera = Camera();
  // Level 2 is left out because its own timed routines set these flags.
  if (camera && CurrentLevel() != 2) {
    if (m == 2) camera->cameraFollowX = camera->isCameraFollow = camera->followCameraSituation2;
    if (m == 3) camera->cameraFollowX = camera->isCameraFollow = camera->followCameraSituation3;
  }
  if (ItemManager* items = Items()) {
    items->ShowItemsChoice();
    items->ButtonInteract(true);
  }
}

void Situation::AnimationWinEnd(engine::TrackEntry*) {
  CameraFollow* camera = Camera();
  // Level 2's camera was already switched off when its last win started.
  if (camera && CurrentLevel() != 2) {
    if (camera->followCameraOutro)
      camera->CameraFollowOn();
    else
      camera->CameraFollowOff(0);
    camera->CameraFollowPos(camera->timeDelayCameraMoveFinish, camera->movePosFinish, camera->speedOutroFinish);
  }
  if (correctProgress) correctProgress->SetSilderValue();
  if (ItemManager* items = Items()) items->ShowItemStatus(false, false);
  if (TransitionLevel::instance) TransitionLevel::instance->SetCharacterWin();
  // The next-level popup waits for the outro to finish, as CompleteLevel hangs on this entry.
  AddAnimation("outro", false, &Situation::CompleteLevel);
}

void Situation::CompleteLevel(engine::TrackEntry*) {
  if (GameplayController* controller = Controller()) controller->ShowPopupNextLevel();
}

// Level 2's first answer is a longer scene: the win, the verdict a while later, a fade to the
// second part, and the camera set up for it. The win's own end enters situation 2 meanwhile.
engine::Routine Situation::Level2Situation1Correct() {
  AnimationCorrect();
  // The waits add up: the verdict comes 5 seconds after the win starts, the fade at 9 and the
  // camera change at 11.
  co_await engine::WaitForSeconds(5);
  if (ItemManager* items = Items()) items->ShowItemStatus(false, false);
  co_await engine::WaitForSeconds(4);
  if (GameplayController* controller = Controller()) controller->TransitionSituationFadeIn();
  co_await engine::WaitForSeconds(2);
  if (CameraFollow* camera = Camera()) {
    camera->offSetX = -1.8f;
    camera->isCameraFollow = true;
  }
  StartCoroutine(CameraFollowXHandle(0, true));
  StartCoroutine(CameraFollowYHandle(0, false));
}

// Level 8's rain sets in while its second and last wins play.
engine::Routine Situation::PlayRainFX(float time, bool loop) {
  co_await engine::WaitForSeconds(time);
  // Tested after the wait, since it is the state at that moment that matters.
  if (!rainFX) co_return;
  rainFX->Play();
  rainFX->loop = loop;
}

// This and the two routines below each set one camera flag after a delay. Every call is a timer of
// its own, so an on and an off can be scheduled side by side.
engine::Routine Situation::CameraFollowHandle(float time, bool status) {
  co_await engine::WaitForSeconds(time);
  if (CameraFollow* camera = Camera()) camera->isCameraFollow = status;
}

engine::Routine Situation::CameraFollowXHandle(float time, bool status) {
  co_await engine::WaitForSeconds(time);
  if (CameraFollow* camera = Camera()) camera->cameraFollowX = status;
}

engine::Routine Situation::CameraFollowYHandle(float time, bool status) {
  co_await engine::WaitForSeconds(time);
  if (CameraFollow* camera = Camera()) camera->cameraFollowY = status;
}

void Situation::AnimationFailHandle() {
  // Started before the camera steps so that their delays count from the beginning of the failure
  // animation.
  AnimationFail();
  FailCameraSteps(CurrentLevel(), SituationNumber());
}

void Situation::AnimationFail() {
  const int n = SituationNumber();
  // In situation 2 this plays "lose2" once, then loops "lose2_loop". The handler sits on the first
  // entry, so the verdict is shown once, when the failure itself has played out.
  SetAnimation(Numbered("lose", n), false, &Situation::AnimationFailEnd);
  AddAnimation(Numbered("lose", n) + "_loop", true);
}

// Where a failure needs the camera to show what goes wrong.
void Situation::FailCameraSteps(int level, int situationNumber) {
  CameraFollow* camera = Camera();
  // The pairs are exclusive, so at most one branch runs; a pair that is not listed leaves the
  // camera as it is.
  auto is = [&](int l, int s) { return level == l && situationNumber == s; };
  if (is(2, 2)) {
    StartCoroutine(CameraFollowHandle(0, true));
    StartCoroutine(CameraFollowYHandle(5.2f, true));
  } else if (is(2, 3)) {
    StartCoroutine(CameraFollowHandle(0, true));
    StartCoroutine(CameraFollowXHandle(0, true));
    StartCoroutine(CameraFollowXHandle(2.6f, false));
  } else if (is(3, 1)) {
    if (camera) camera->CameraFollowPos(2.5f, 16.5f, 0.5f);
  } else if (is(6, 1) || is(6, 2)) {
    StartCoroutine(CameraFollowHandle(5, true));
    StartCoroutine(CameraFollowXHandle(0.5f, true));
    // Both situations share the follow timers above; only the first also sets the camera moving,
    // after 2 seconds.
    if (situationNumber == 1) Invoke(&Situation::CameraMoveHandle, 2);
  } else if (is(7, 1)) {
    if (camera) camera->CameraFollowPos(2, 33.9f, 2);
  } else if (is(7, 2)) {
    if (camera) camera->CameraFollowPos(0, 32, 1);
  } else if (is(8, 3)) {
    if (camera) camera->CameraFollowOff(0);
  }
}

void Situation::CameraMoveHandle() {
  if (CameraFollow* camera = Camera()) camera->isCameraMove = true;
}

// A failure in situation 1 replays the level; a later one ends in the end-of-game popup.
void Situation::AnimationFailEnd(engine::TrackEntry*) {
  ItemManager* items = Items();
  // The two flags choose the outcome: the first asks for the end-of-game popup, the second for the
  // replay, and a right answer passes both as false.
  if (SituationNumber() >= 2) {
    if (items) items->ShowItemStatus(true, false);
    return;
  }
  if (items) items->ShowItemStatus(false, true);
  ShowIntersAds();
}

void Situation::ShowIntersAds() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitialAd(AdPlacement::kFailFirst);
}

void Situation::ResetStateAnimationSituation() {
  if (CameraFollow* camera = Camera(); camera && CurrentLevel() == 2) camera->CameraFollowOff(0);
  if (ItemManager* items = Items()) {
    items->ShowItemsChoice();
    items->ButtonInteract(true);
  }
  // Drops the failure loop and whatever is queued behind it before the idle goes on. The situation
  // number is untouched, so a failure in situation 2 returns to "idle2".
  if (engine::AnimationState* state = State()) state->ClearTracks();
  resetHandle = SetAnimation(Numbered("idle", SituationNumber()), true, &Situation::OnCompleteAnimationReset);
}

// A continue before the rain set in takes it away again; in the last situation it stays.
void Situation::OnCompleteAnimationReset(engine::TrackEntry* entry) {
  if (rainFX && CurrentLevel() == 8 && SituationNumber() != 3) rainFX->Stop();
  if (CameraFollow* camera = Camera(); camera && CurrentLevel() != 2) camera->CameraFollowOff(0.1f);
  // The idle loops as well, so without this the camera would be switched off at the end of every
  // cycle.
  entry->Complete.Unsubscribe(resetHandle);
}

void Situation::ResetStateAnimationToFirstSituation() {
  // StartSituation builds its animation names from this number, so it has to be back at 1 before
  // Play is pressed again.
  if (LevelManager::Instance) LevelManager::Instance->situationNumber = 1;
  if (ItemManager* items = Items()) items->ButtonInteract(true);
  if (engine::AnimationState* state = State()) state->ClearTracks();
  SetAnimationDefault();
}

Situation::Handle Situation::SetAnimation(const std::string& name, bool loop, Handler onComplete) {
  engine::AnimationState* state = State();
  return state ? Subscribe(state->SetAnimation(kTrack, name, loop).get(), onComplete) : 0;
}

Situation::Handle Situation::AddAnimation(const std::string& name, bool loop, Handler onComplete) {
  engine::AnimationState* state = State();
  // The zero adds no delay of its own; the entry simply follows the one before it.
  return state ? Subscribe(state->AddAnimation(kTrack, name, loop, 0).get(), onComplete) : 0;
}

Situation::Handle Situation::Subscribe(engine::TrackEntry* entry, Handler onComplete) {
  if (!entry || !onComplete) return 0;
  return entry->Complete.Subscribe(this, onComplete);
}

engine::AnimationState* Situation::State() const {
  return situationAnimation ? situationAnimation->AnimationState() : nullptr;
}

engine::Skeleton* Situation::Skeleton() const { return skeletonRenderer ? skeletonRenderer->Skeleton() : nullptr; }

// Without a level manager the number falls back to 1, which still gives valid names such as
// "idle1", and the level to 0, which matches none of the level-specific cases.
int Situation::SituationNumber() const { return LevelManager::Instance ? LevelManager::Instance->situationNumber : 1; }

int Situation::CurrentLevel() const { return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0; }

}  // namespace game
