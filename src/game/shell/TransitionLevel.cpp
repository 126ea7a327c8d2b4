/*
 * Runs the screen covers that outlive a scene load and fills in the level-complete panel. The
 * public fade calls start routines that cover the screen, wait, load a scene where one is named,
 * and uncover again. The two loading routines share the fade panel and the level-complete panel,
 * and each puts both away at its end for the next transition. An empty scene name ends a loading
 * routine before it shows any cover.
 */
#include "game/shell/TransitionLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/shell/DressedPicture.h"
#include "game/shell/MyCoroutine.h"

namespace game {

namespace {

// Level 10 is the last one there is; its panel promises more instead of offering a next level.
constexpr int kLastLevel = 10;
constexpr int kTitleFontSize = 115;
constexpr int kComingSoonFontSize = 98;

// Seconds the covers take and hold.
constexpr float kFadePanelSeconds = 0.5f;
constexpr float kSettleSeconds = 0.5f;          // after a load, before uncovering
constexpr float kPanelClearSeconds = 0.1f;      // resets the hidden fade panel to clear
constexpr float kGameOverCoverSeconds = 0.5f;   // the replay resets the level meanwhile

}  // namespace

void TransitionLevel::Awake() {
  // A later copy must return before it registers, or `instance` would point at an object about to
  // be destroyed.
  if (instance) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void TransitionLevel::Start() {
  if (btnReplay)
    btnReplay->onClick.AddListener(this, [] {
      if (GameplayController::Instance) GameplayController::Instance->BackToLevel1();
    });
  // Start runs once on an object that survives loads, so this prepares the panel for the first
  // level only; later levels need their own call.
  if (LevelManager::Instance) CommingSoonStatus(LevelManager::Instance->currentLevel);
}

void TransitionLevel::CommingSoonStatus(int level) {
  const bool last = level == kLastLevel;
  if (txtTitle) {
    txtTitle->text = last ? "Comming Soon" : "Completed!";
    txtTitle->fontSize = last ? kComingSoonFontSize : kTitleFontSize;
  }
  if (btnReplay) btnReplay->gameObject()->SetActive(last);
  if (btnNextLevel) btnNextLevel->gameObject()->SetActive(!last);
}

void TransitionLevel::SetCharacterWin() {
  if (!LevelManager::Instance) return;
  switch (LevelManager::Instance->sex) {
    case Sex::Male: ShowWinPicture(boyWin); break;
    case Sex::Female: ShowWinPicture(girlWin); break;
    case Sex::Both: ShowWinPicture(bothWin); break;
    case Sex::None: break;
  }
}

void TransitionLevel::ShowWinPicture(const engine::Ref<engine::GameObject>& shown) const {
  // One pass turns the chosen picture on and the others off, so none stays from an earlier level.
  // If `shown` is unset, all the pictures that exist are turned off.
  for (const engine::Ref<engine::GameObject>* picture : {&bothWin, &girlWin, &boyWin})
    if (*picture) (*picture)->SetActive(*picture == shown);
  if (auto* dressed = shown ? shown->GetComponent<DressedPicture>() : nullptr) dressed->Wear(WornSkin());
}

std::string TransitionLevel::WornSkin() {
  const Situation* story = engine::FindObjectOfType<Situation>();
  const engine::Skeleton* skeleton =
      story && story->situationAnimation ? story->situationAnimation->Skeleton() : nullptr;
  return skeleton && skeleton->skin() ? skeleton->skin()->name() : std::string();
}

void TransitionLevel::TrasitionLevel(const std::string& nameScene) {
  if (btnNextLevel)
    if (engine::Transform* label = btnNextLevel->transform()->GetChild(0))
      engine::DOPunchScale(label, {0.2f, 0.2f, 0}, 0.2f, 10, 1);
  StartCoroutine(IETrasitionLevel(nameScene));
}

void TransitionLevel::FadeTrasition(const std::string& nameScene) { StartCoroutine(IEFadeTrasition(nameScene)); }

void TransitionLevel::FadeTrasitionGameOver() { StartCoroutine(IEFadeTrasitionGameOver()); }

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine TransitionLevel::IETrasitionLevel(std::string nameScene) {
  if (nameScene.empty()) co_return;
  if (panelFadeIn) panelFadeIn->gameObject()->SetActive(true);
  FadePanel(1, kFadePanelSeconds, false);
  // Waits as long as the tween takes, so the load begins when the panel should be opaque.
  co_await engine::WaitForSeconds(kFadePanelSeconds);
  co_await engine::SceneManager::LoadSceneAsync(nameScene);
  co_await MyCoroutine::WaitForRealSeconds(kSettleSeconds);
  if (transitionLevelAnim) transitionLevelAnim->Play("FadeOut");
  co_await MyCoroutine::WaitForRealSeconds(LengthOf(animClipLevel));
  // The level-complete panel goes once its own animation has had its time. The fade panel then
  // clears over 0.5 s and deactivates itself when the tween completes.
  HidePanel();
  FadePanel(0, kFadePanelSeconds, true);
}

engine::Routine TransitionLevel::IEFadeTrasition(std::string nameScene) {
  if (nameScene.empty()) co_return;
  if (fadeSceneAnim) {
    fadeSceneAnim->gameObject()->SetActive(true);
    fadeSceneAnim->Play("FadeIn");
  }
  co_await MyCoroutine::WaitForRealSeconds(LengthOf(animClipFadeScene));
  co_await engine::SceneManager::LoadSceneAsync(nameScene);
  co_await MyCoroutine::WaitForRealSeconds(kSettleSeconds);
  // Both panels are put away while the overlay still covers the screen, so that its fade-out
  // reveals only the new scene.
  HidePanel();
  if (panelFadeIn) panelFadeIn->gameObject()->SetActive(false);
  // Brings the alpha back to 0 so that the next step between levels fades in from clear. The panel
  // is already inactive, hence no hiding at the end.
  FadePanel(0, kPanelClearSeconds, false);
  if (fadeSceneAnim) fadeSceneAnim->Play("FadeOut");
  co_await MyCoroutine::WaitForRealSeconds(LengthOf(animClipFadeScene));
  if (fadeSceneAnim) fadeSceneAnim->gameObject()->SetActive(false);
}

engine::Routine TransitionLevel::IEFadeTrasitionGameOver() {
  if (fadeSceneAnim) {
    fadeSceneAnim->gameObject()->SetActive(true);
    fadeSceneAnim->Play("FadeIn");
  }
  co_await MyCoroutine::WaitForRealSeconds(kGameOverCoverSeconds);
  if (fadeSceneAnim) fadeSceneAnim->Play("FadeOut");
  co_await MyCoroutine::WaitForRealSeconds(LengthOf(animClipFadeScene));
  if (fadeSceneAnim) fadeSceneAnim->gameObject()->SetActive(false);
}

// A missing clip counts as 0 seconds, so a wait on it ends at once and the routine goes on.
float TransitionLevel::LengthOf(const std::shared_ptr<const engine::AnimationClip>& clip) {
  return clip ? clip->length : 0;
}

void TransitionLevel::HidePanel() const {
  if (transitionLevelAnim) transitionLevelAnim->gameObject()->SetActive(false);
}

// Starts the tween and returns at once; a caller that needs the fade finished must wait for
// `duration` itself.
void TransitionLevel::FadePanel(float alpha, float duration, bool hideAfter) const {
  if (!panelFadeIn) return;
  engine::Tween fade = engine::DOFade(panelFadeIn.get(), alpha, duration).SetEase(engine::Ease::Linear);
  if (!hideAfter) return;
  // The callback keeps its own Ref and tests it again, since the image may be gone by the time the
  // tween completes.
  engine::Ref<engine::Image> panel = panelFadeIn;
  fade.OnComplete([panel] {
    if (panel) panel->gameObject()->SetActive(false);
  });
}

}  // namespace game
