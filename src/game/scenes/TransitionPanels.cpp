/*
 * Builds the whole transition canvas in code and fills in the TransitionLevel's references to it.
 * Each layer starts hidden: its object is inactive, and the fade layers are transparent as well.
 * The animated layers get their states right after their children are made, and the clips refer to
 * those children by name path, so renaming or moving an object means changing its clip too. The
 * TransitionLevel also receives one clip of each animated layer beside its animator.
 */
#include "game/scenes/TransitionPanels.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/UiParts.h"
#include "game/shell/DressedPicture.h"
#include "game/shell/TransitionLevel.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// The same alpha as the 150 in MenuParts::kDim, about 0.59, so the animated dimming ends at the
// colour the panel was built with.
constexpr float kDimAlpha = 150.0f / 255.0f;
constexpr float kStarSizes[] = {120, 150, 120};

}  // namespace

TransitionLevel* TransitionPanels::Build() {
  GameObject* canvas = GameObject::Create<engine::RectTransform>("TransitionLevel");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* transition = canvas->AddComponent<TransitionLevel>();

  engine::Image* fadePanel = MenuParts::Cover("PanelFadeIn", canvas, MenuParts::kCover);
  fadePanel->color.a = 0;
  // A cover catches taps even when transparent, so it has to be inactive while no fade runs.
  fadePanel->gameObject()->SetActive(false);
  transition->panelFadeIn = fadePanel;

  // The order of these calls is the stacking order: the fade overlay comes last and so covers the
  // level-complete panel.
  BuildLevelComplete(*transition, canvas);
  BuildFadeOverlay(*transition, canvas);
  return transition;
}

// A dimmed screen with a card: the ribbon with the title, three stars, the picture of who
// won, and Next (or, on the last level, the way back to level 1).
void TransitionPanels::BuildLevelComplete(TransitionLevel& transition, GameObject* canvas) {
  engine::Image* dim = MenuParts::Cover("PanelLevelComplete", canvas, MenuParts::kDim);
  GameObject* panel = dim->gameObject();
  GameObject* card = UiParts::Place("Content", panel, UiParts::kCentre, UiParts::kCentre, {0, 0}, {880, 1280});
  MenuParts::Picture(card, "PanelComplete", true);

  GameObject* ribbon = UiParts::Place("Ribbon", card, UiParts::kTop, UiParts::kCentre, {0, -40}, {780, 180});
  MenuParts::Picture(ribbon, "Ribbon");
  transition.txtTitle = MenuParts::OutlinedLabel(UiParts::Place("TextTitle", ribbon, UiParts::kCentre, UiParts::kCentre, {0, 14}, {700, 150}),
                                                 "Completed!", 115);
  BuildStars(card);
  BuildWinPictures(transition, card);

  transition.btnNextLevel = MenuParts::PillButton("ButtonNextLevel", card, UiParts::kBottom, {0, 170}, "ButtonGreen", "Next");
  // It sits exactly where the Next button does, so just one of the two should be active at a time;
  // Next is the one shown at first.
  engine::Button* replay = MenuParts::PillButton("ButtonBackToLevel1", card, UiParts::kBottom, {0, 170}, "ButtonPink", "Level 1", 70);
  replay->gameObject()->SetActive(false);
  transition.btnReplay = replay;

  auto* animator = panel->AddComponent<engine::Animator>();
  // The states have to be added before GetClip can find "FadeOut" below.
  AddPanelStates(*animator);
  transition.transitionLevelAnim = animator;
  transition.animClipLevel = animator->GetClip("FadeOut");
  panel->SetActive(false);
}

void TransitionPanels::BuildStars(GameObject* card) {
  GameObject* row = UiParts::Place("Stars", card, UiParts::kTop, UiParts::kCentre, {0, -290}, {600, 160});
  for (int i = 0; i < 3; ++i) {
    const float size = kStarSizes[i];
    // The x positions come out as -190, 0 and 190, with the larger middle star raised by 16. The
    // names Star1 to Star3 are the ones AddPanelStates animates.
    GameObject* star = UiParts::Place("Star" + std::to_string(i + 1), row, UiParts::kCentre, UiParts::kCentre,
                                      {static_cast<float>(i - 1) * 190, i == 1 ? 16.0f : 0}, {size, size});
    MenuParts::Picture(star, "IconStar");
  }
}

// One picture per kind of story; the level's own is shown when its last situation is won. The
// two with the girl have a drawing for each of her dresses ("GirlWin" and "GirlWinYellow").
void TransitionPanels::BuildWinPictures(TransitionLevel& transition, GameObject* card) {
  const char* names[] = {"BothWin", "GirlWin", "BoyWin"};
  const bool withGirl[] = {true, true, false};
  // The three arrays run in parallel: entry i of each belongs to the same picture, so a change of
  // order must be made in all of them.
  engine::Ref<GameObject>* fields[] = {&transition.bothWin, &transition.girlWin, &transition.boyWin};
  for (int i = 0; i < 3; ++i) {
    GameObject* picture = UiParts::Place(names[i], card, UiParts::kCentre, UiParts::kCentre, {0, -30}, {600, 600});
    MenuParts::Picture(picture, names[i]);
    if (withGirl[i]) {
      auto* dressed = picture->AddComponent<DressedPicture>();
      // Both drawings are loaded now, so a later change of dress merely swaps the sprite.
      dressed->firstDress = MenuParts::UiSprite(names[i]);
      dressed->secondDress = MenuParts::UiSprite(std::string(names[i]) + "Yellow");
    }
    // BothWin alone starts active, which leaves one picture showing until another is chosen.
    picture->SetActive(i == 0);
    *fields[i] = picture;
  }
}

// The card pops in over a darkening screen with its stars landing one by one, and shrinks
// away as the screen clears.
void TransitionPanels::AddPanelStates(engine::Animator& animator) {
  engine::AnimationClip& idle = animator.AddState("Idle", 0.9f);
  idle.Alpha("", {{0, 0}, {0.25f, kDimAlpha}});
  idle.Scale("Content", {{0, {0.6f, 0.6f, 1}}, {0.25f, {1.06f, 1.06f, 1}}, {0.4f, {1, 1, 1}}});
  for (int i = 0; i < 3; ++i) {
    // The stars land at 0.45, 0.60 and 0.75. Each grows from nothing in the 0.15 before that,
    // overshoots to 1.3 and settles 0.1 later, so the last is at rest by 0.85, inside the state's
    // 0.9. A later landing or a fourth star needs a longer state.
    const float land = 0.45f + 0.15f * static_cast<float>(i);
    idle.Scale("Content/Stars/Star" + std::to_string(i + 1),
               {{land - 0.15f, {0, 0, 1}}, {land, {1.3f, 1.3f, 1}}, {land + 0.1f, {1, 1, 1}}});
  }
  engine::AnimationClip& fadeOut = animator.AddState("FadeOut", 0.35f);
  // Starts from the values Idle ends with, so the panel doesn't jump when the states change.
  fadeOut.Alpha("", {{0, kDimAlpha}, {0.35f, 0}});
  fadeOut.Scale("Content", {{0, {1, 1, 1}}, {0.1f, {1.05f, 1.05f, 1}}, {0.35f, {0, 0, 1}}});
}

// A soft pink curtain with a star in its middle.
void TransitionPanels::BuildFadeOverlay(TransitionLevel& transition, GameObject* canvas) {
  engine::Image* cover = MenuParts::Cover("FadeOverlay", canvas, MenuParts::kCover);
  cover->color.a = 0;
  GameObject* overlay = cover->gameObject();
  // The star has its own alpha, animated apart from the curtain's, so it must start transparent
  // too.
  MenuParts::Picture(UiParts::Place("FadeStar", overlay, UiParts::kCentre, UiParts::kCentre, {0, 0}, {220, 220}), "IconStar")->color.a = 0;
  auto* animator = overlay->AddComponent<engine::Animator>();
  AddOverlayStates(*animator);
  transition.fadeSceneAnim = animator;
  transition.animClipFadeScene = animator->GetClip("FadeIn");
  overlay->SetActive(false);
}

void TransitionPanels::AddOverlayStates(engine::Animator& animator) {
  engine::AnimationClip& fadeIn = animator.AddState("FadeIn", 0.4f);
  fadeIn.Alpha("", {{0, 0}, {0.4f, 1}});
  // The star waits 0.1 behind the curtain, and both are fully there at 0.4.
  fadeIn.Alpha("FadeStar", {{0.1f, 0}, {0.4f, 1}});
  fadeIn.Scale("FadeStar", {{0.1f, {0.3f, 0.3f, 1}}, {0.4f, {1, 1, 1}}});
  engine::AnimationClip& fadeOut = animator.AddState("FadeOut", 0.4f);
  // Picks up from FadeIn's last values. The star is gone at 0.3, while the curtain still takes
  // until 0.4 to clear.
  fadeOut.Alpha("", {{0, 1}, {0.4f, 0}});
  fadeOut.Alpha("FadeStar", {{0, 1}, {0.3f, 0}});
  fadeOut.Scale("FadeStar", {{0, {1, 1, 1}}, {0.3f, {1.6f, 1.6f, 1}}});
}

}  // namespace game
