#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The transition controller with the level-complete panel. It survives scene loads so that its
// fades go on across them; each Gameplay scene tells it which level is played and who won.
//
// It covers the screen three ways: the fade panel (faded by tweens) for the step from one level
// to the next, the fade overlay (its animator's "FadeIn" and "FadeOut") for every other change
// of scene, and the same overlay without a change of scene for a replay. Its own object must
// stay shown: the routines run on it while the covers come and go.
class TransitionLevel : public engine::Component {
 public:
  static inline engine::Ref<TransitionLevel> instance;

  engine::Ref<engine::Animator> transitionLevelAnim;  // on the level-complete panel: "Idle", "FadeOut"
  engine::Ref<engine::Animator> fadeSceneAnim;        // on the fade overlay: "FadeIn", "FadeOut"
  std::shared_ptr<const engine::AnimationClip> animClipLevel;      // waited for after the panel's "FadeOut"
  std::shared_ptr<const engine::AnimationClip> animClipFadeScene;  // waited for after each overlay fade
  engine::Ref<engine::Button> btnNextLevel;
  engine::Ref<engine::Button> btnReplay;  // offered instead of Next on the last level
  engine::Ref<engine::Image> panelFadeIn;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> bothWin;
  engine::Ref<engine::GameObject> girlWin;
  engine::Ref<engine::GameObject> boyWin;

  void Awake() override;
  void Start() override;

  // To the next level: the fade panel covers the won level, the panel fades out over the new one.
  void TrasitionLevel(const std::string& nameScene);
  // A change of scene behind the fade overlay.
  void FadeTrasition(const std::string& nameScene);
  void FadeTrasitionGameOver();
  // The overlay covers the screen and uncovers it again, without a change of scene.
  engine::Routine IEFadeTrasitionGameOver();

  // Prepares the level-complete panel for `level`: the last level offers a coming-soon title and
  // a replay button instead of the next-level button.
  virtual void CommingSoonStatus(int level);
  // Makes the level-complete panel show the character of the level's `sex`, the girl in the
  // dress she wears in the story.
  virtual void SetCharacterWin();

 private:
  engine::Routine IETrasitionLevel(std::string nameScene);
  engine::Routine IEFadeTrasition(std::string nameScene);
  static float LengthOf(const std::shared_ptr<const engine::AnimationClip>& clip);
  void ShowWinPicture(const engine::Ref<engine::GameObject>& shown) const;
  // The skin the story's skeleton wears now; empty without one.
  static std::string WornSkin();
  void HidePanel() const;
  void FadePanel(float alpha, float duration, bool hideAfter) const;
};

}  // namespace game
