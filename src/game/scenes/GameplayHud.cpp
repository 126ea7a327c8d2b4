#include "game/scenes/GameplayHud.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"
#include "game/items/CorrectProgress.h"
#include "game/items/FirstTimeHint.h"
#include "game/items/PopupEndGame.h"
#include "game/items/TimeCountDown.h"
#include "game/play/GameplayController.h"
#include "game/scenes/AdsObjects.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/UiParts.h"
#include "game/shell/CutOutMaskUI.h"
#include "game/shell/SwitchToggle.h"
#include "game/shell/TapSound.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// The corner buttons sit under the progress panel, so they never cover it during play.
constexpr float kCornerButtonsY = -330;
constexpr float kRingSize = 300;
constexpr float kRingHole = 214;
constexpr float kSwitchTravel = 60;  // the handle's offset either side of the track's middle
// Where the hint hand's fingertip is on its picture, 0..1 from the bottom-left.
constexpr Vector2 kFingertip{80.0f / 180, 226.0f / 230};
// The level-end burst: stars on a ring round a glow, in world units, over the story.
constexpr int kBurstStars = 8;
constexpr float kBurstRadius = 2.6f;
constexpr int kBurstSorting = 40;

}  // namespace

GameplayController* GameplayHud::Build(const GameplayScene::Parts& parts) {
  GameObject* canvas = GameObject::Create<engine::RectTransform>("HudCanvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* controller = GameObject::Create("GameplayController")->AddComponent<GameplayController>();
  controller->correctProgress = parts.correctProgress;
  if (parts.correctProgress) controller->panelProgress = parts.correctProgress->gameObject()->parent();

  controller->txtLevel =
      MenuParts::OutlinedLabel(UiParts::Place("TextLevel", canvas, UiParts::kTop, UiParts::kCentre, {0, -150}, {900, 170}), "Level", 110);
  BuildButtons(*controller, canvas);
  BuildHintHand(canvas);
  engine::Image* fade = MenuParts::Cover("PanelTransitionSituation", canvas, UiParts::kInk);
  fade->color.a = 0;
  fade->gameObject()->SetActive(false);
  controller->panelTransitionSituation = fade;
  BuildPopupEndGame(*controller, canvas);
  BuildPanelSetting(*controller, canvas);
  BuildLevelEndAnimation(*controller);
  return controller;
}

// Play waits low on the screen, over the empty item shelf; the map and settings buttons wait
// in the top corners.
void GameplayHud::BuildButtons(GameplayController& controller, GameObject* canvas) {
  MenuParts::PillButton("ButtonPlay", canvas, UiParts::kBottom, {0, AdsObjects::kBannerRoom + 230}, "ButtonGreen", "PLAY", 84);
  controller.btnMap = MenuParts::RoundButton("ButtonMap", canvas, UiParts::kTopLeft, {125, kCornerButtonsY}, "RoundPink", "IconMap");
  engine::Button* setting =
      MenuParts::RoundButton("ButtonSetting", canvas, UiParts::kTopRight, {-125, kCornerButtonsY}, "RoundBlue", "IconGear");
  setting->onClick.AddListener(&controller, &GameplayController::ShowPanelSetting);
  controller.btnSetting = setting;
}

// Over the items and under the popups: the hand of the first-time hint, its pivot on the
// fingertip.
void GameplayHud::BuildHintHand(GameObject* canvas) {
  GameObject* hand = UiParts::Place("HintHand", canvas, UiParts::kCentre, kFingertip, {0, 0}, {180, 230});
  MenuParts::Picture(hand, "HintHand");
  hand->SetActive(false);
  canvas->AddComponent<FirstTimeHint>()->hand = UiParts::RectOf(hand);
}

// A card over the dimmed story: the question, the five-second ring, Continue (a rewarded
// advert) and, once the ring reads 2, Replay.
void GameplayHud::BuildPopupEndGame(GameplayController& controller, GameObject* canvas) {
  GameObject* popup = MenuParts::Cover("PopupEndGame", canvas, MenuParts::kDim)->gameObject();
  GameObject* card = UiParts::Place("Card", popup, UiParts::kCentre, UiParts::kCentre, {0, 0}, {860, 1080});
  MenuParts::Picture(card, "PanelPopup", true);
  UiParts::Label(UiParts::Place("TextHeading", card, UiParts::kTop, UiParts::kCentre, {0, -130}, {760, 130}), "Oh no!", 100);
  UiParts::Label(UiParts::Place("TextQuestion", card, UiParts::kTop, UiParts::kCentre, {0, -240}, {760, 80}), "Continue from here?", 52);
  controller.timeCountDown = BuildCountdown(card);

  auto* end = popup->AddComponent<PopupEndGame>();
  end->btnSave = MenuParts::PillButton("ButtonSave", card, UiParts::kCentre, {0, -230}, "ButtonGreen", "Continue", 70);
  // The label moves right to make room for the advert's film icon.
  UiParts::RectOf(end->btnSave->gameObject()->child(0))->anchoredPosition.x += 45;
  MenuParts::Picture(UiParts::Place("IconVideo", end->btnSave->gameObject(), {0, 0.5f}, UiParts::kCentre, {75, 8}, {76, 76}),
                     "IconVideo");
  end->noVideo = BuildNoVideo(card);
  engine::Button* replay = MenuParts::PillButton("ButtonReplay", card, UiParts::kCentre, {0, -420}, "ButtonPink", "Replay", 70);
  replay->gameObject()->SetActive(false);
  controller.btnReplay = replay;
  controller.popupEndGame = popup;
  popup->SetActive(false);
}

// Between the ring and Continue, shown for a moment when Continue finds no advert.
GameObject* GameplayHud::BuildNoVideo(GameObject* card) {
  GameObject* message = UiParts::Place("MessageNoVideo", card, UiParts::kCentre, UiParts::kCentre, {0, -104}, {540, 86});
  MenuParts::Picture(message, "Toast");
  UiParts::Label(UiParts::Place("TextNoVideo", message, UiParts::kCentre, UiParts::kCentre, {0, 4}, {520, 78}), "No video right now", 44);
  message->SetActive(false);
  return message;
}

// The ring is a disc drawn only outside a round hole: a grey track under the orange fill that
// sweeps away as the seconds go.
TimeCountDown* GameplayHud::BuildCountdown(GameObject* card) {
  GameObject* ring = UiParts::Place("Countdown", card, UiParts::kCentre, UiParts::kCentre, {0, 90}, {kRingSize, kRingSize});
  GameObject* hole = UiParts::Place("RingHole", ring, UiParts::kCentre, UiParts::kCentre, {0, 0}, {kRingHole, kRingHole});
  auto* mask = hole->AddComponent<engine::Mask>();
  mask->shape = engine::Mask::Shape::Ellipse;
  mask->showMaskGraphic = false;
  auto disc = [hole](const char* name, engine::Color color) {
    auto* image = UiParts::Place(name, hole, UiParts::kCentre, UiParts::kCentre, {0, 0}, {kRingSize, kRingSize})->AddComponent<CutOutMaskUI>();
    image->sprite = MenuParts::UiSprite("Disc");
    image->color = color;
    image->raycastTarget = false;
    return image;
  };
  disc("RingTrack", MenuParts::kTrack);
  CutOutMaskUI* fill = disc("RingFill", MenuParts::kOrange);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
  auto* countdown = ring->AddComponent<TimeCountDown>();
  countdown->iconTimeFill = fill;
  countdown->txtTime = UiParts::Label(UiParts::Place("TextTime", ring, UiParts::kCentre, UiParts::kCentre, {0, 0}, {200, 200}), "5", 130);
  return countdown;
}

void GameplayHud::BuildPanelSetting(GameplayController& controller, GameObject* canvas) {
  GameObject* panel = MenuParts::Cover("PanelSetting", canvas, MenuParts::kDim)->gameObject();
  GameObject* content = UiParts::Place("SettingContent", panel, UiParts::kCentre, UiParts::kCentre, {0, 60}, {800, 620});
  MenuParts::Picture(content, "PanelSetting", true);
  UiParts::Label(UiParts::Place("TextSettingTitle", content, UiParts::kTop, UiParts::kCentre, {0, -120}, {700, 120}), "Settings", 90);
  BuildSoundSwitch(content);
  engine::Button* close =
      MenuParts::RoundButton("ButtonCloseSetting", content, UiParts::kTopRight, {-40, -40}, "RoundOrange", "IconClose");
  close->onClick.AddListener(&controller, &GameplayController::HidePanelSetting);
  controller.panelSetting = panel;
  controller.settingContent = content;
  panel->SetActive(false);
}

// Authored in its off look: grey track, knob to the left, the muted speaker.
void GameplayHud::BuildSoundSwitch(GameObject* content) {
  engine::Image* icon = MenuParts::Picture(UiParts::Place("IconSound", content, UiParts::kCentre, UiParts::kCentre, {-250, -40}, {120, 120}),
                                           "IconSoundOff");
  icon->color = UiParts::kInk;
  UiParts::Label(UiParts::Place("TextSound", content, UiParts::kCentre, UiParts::kCentre, {-30, -40}, {240, 100}), "Sound", 64);

  GameObject* object = UiParts::Place("ToggleSound", content, UiParts::kCentre, UiParts::kCentre, {220, -40}, {220, 100});
  auto* toggle = object->AddComponent<engine::Toggle>();
  GameObject* track = UiParts::Fill("Background", object);
  engine::Image* trackImage = MenuParts::Picture(track, "SwitchTrackOff", true);
  toggle->targetGraphic = trackImage;
  GameObject* handle = UiParts::Place("Handle", track, UiParts::kCentre, UiParts::kCentre, {-kSwitchTravel, 4}, {84, 84});
  MenuParts::Picture(handle, "SwitchKnob");

  auto* switcher = object->AddComponent<SwitchToggle>();
  switcher->uiHandleRectTransform = UiParts::RectOf(handle);
  switcher->backgroundActiveColor = MenuParts::UiSprite("SwitchTrackOn");
  switcher->iconSoundOn = MenuParts::UiSprite("IconSoundOn");
  switcher->iconSoundOff = MenuParts::UiSprite("IconSoundOff");
  switcher->iconSound = icon;
  object->AddComponent<TapSound>();  // after the switch, so turning sound on is heard
}

// A glow with a ring of stars that bursts out where the story ends, pulses, and closes.
void GameplayHud::BuildLevelEndAnimation(GameplayController& controller) {
  GameObject* burst = GameObject::Create("LevelEndAnimation");
  auto* glow = GameObject::Create("Glow", burst->transform())->AddComponent<engine::SpriteRenderer>();
  glow->sprite = MenuParts::UiSprite("BurstGlow");
  glow->sortingOrder = kBurstSorting;
  GameObject* stars = GameObject::Create("Stars", burst->transform());
  auto starSprite = MenuParts::UiSprite("BurstStar");
  for (int i = 0; i < kBurstStars; ++i) {
    const double angle = 2 * std::numbers::pi * i / kBurstStars;
    GameObject* star = GameObject::Create("Star" + std::to_string(i), stars->transform());
    star->transform()->localPosition = {kBurstRadius * static_cast<float>(std::cos(angle)),
                                        kBurstRadius * static_cast<float>(std::sin(angle)), 0};
    auto* renderer = star->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = starSprite;
    renderer->sortingOrder = kBurstSorting + 1;
  }
  auto* sparkles = GameObject::Create("Sparkles", burst->transform())->AddComponent<engine::ParticleSystem>();
  sparkles->playOnAwake = true;
  sparkles->loop = false;
  sparkles->duration = 1.2f;
  sparkles->emissionRate = 60;
  sparkles->lifetime = 1;
  sparkles->velocity = {0, 2.5f, 0};
  sparkles->velocitySpread = {3, 2, 0};
  sparkles->spawnArea = {3, 3};
  sparkles->shape = engine::ParticleSystem::Shape::Drop;
  sparkles->size = 0.18f;
  sparkles->color = engine::Color::FromBytes(0xff, 0xd1, 0x66);
  sparkles->sortingOrder = kBurstSorting + 2;
  sparkles->gameObject()->SetActive(false);  // the burst's first state lets them fly

  auto* animator = burst->AddComponent<engine::Animator>();
  AddLevelEndStates(*animator);
  controller.transionLevelAnim = animator;
  burst->transform()->localScale = {0, 0, 1};  // grows from nothing when the burst starts
  burst->SetActive(false);
}

void GameplayHud::AddLevelEndStates(engine::Animator& animator) {
  engine::AnimationClip& end = animator.AddState("EndScene", 0.4f);
  end.Scale("", {{0, {0, 0, 1}}, {0.3f, {1.15f, 1.15f, 1}}, {0.4f, {1, 1, 1}}});
  end.Active("Sparkles", {{0, 0}, {0.2f, 1}});
  engine::AnimationClip& idle = animator.AddState("Idle", 0.75f, true);
  idle.Scale("Glow", {{0, {1, 1, 1}}, {0.375f, {1.15f, 1.15f, 1}}, {0.75f, {1, 1, 1}}});
  idle.Scale("Stars", {{0, {1, 1, 1}}, {0.375f, {0.88f, 0.88f, 1}}, {0.75f, {1, 1, 1}}});
  engine::AnimationClip& finish = animator.AddState("FinishScene", 0.6f);
  finish.Scale("", {{0, {1, 1, 1}}, {0.2f, {1.2f, 1.2f, 1}}, {0.6f, {0, 0, 1}}});
}

}  // namespace game
