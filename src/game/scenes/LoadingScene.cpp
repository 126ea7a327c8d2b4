#include "game/scenes/LoadingScene.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/scenes/AdsObjects.h"
#include "game/scenes/BuildAfterFirstFrame.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/TransitionPanels.h"
#include "game/scenes/UiParts.h"
#include "game/shell/GameManager.h"
#include "game/shell/Loading.h"
#include "game/shell/SoundManager.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr engine::Color kBackdrop = engine::Color::FromBytes(255, 214, 224);
constexpr Vector2 kBarSize{720, 64};

}  // namespace

void LoadingScene::Register() { engine::SceneManager::RegisterScene(kName, &LoadingScene::Build); }

void LoadingScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = kBackdrop;
  BuildAppObjects();
  BuildTitle();
}

void LoadingScene::BuildAppObjects() {
  GameObject* app = GameObject::Create("GameManager");
  app->AddComponent<GameManager>();
  AdsObjects::AddToAppObject(app);
  AdsObjects::BuildAdsObject();
  BuildSound();
  // The level-complete card and the fades are first needed when the bar is full; their
  // drawings are the largest the loading scene reads.
  app->AddComponent<BuildAfterFirstFrame>()->build = [] { TransitionPanels::Build(); };
}

// The music streams from its file, started by the sound manager after the first frame; the
// effects, short, are held whole, a little under the music so they sit in it.
void LoadingScene::BuildSound() {
  GameObject* sound = GameObject::Create("SoundManager");
  auto* music = sound->AddComponent<engine::AudioSource>();
  music->clip = engine::Resources::Load<engine::AudioClip>("Audio/Music");
  music->loop = true;
  music->playOnAwake = false;
  music->streamed = true;
  music->volume = 0.6f;
  auto* manager = sound->AddComponent<SoundManager>();
  auto* effects = GameObject::Create("Effects", sound->transform())->AddComponent<engine::AudioSource>();
  effects->playOnAwake = false;
  effects->volume = 0.8f;
  manager->effectsSource = effects;
  for (size_t i = 0; i < kSoundEffectFiles.size(); ++i)
    manager->effects[i] = engine::Resources::Load<engine::AudioClip>(std::string("Audio/") + kSoundEffectFiles[i]);
}

// The game's emblem and name over the bar that fills while the first level gets ready.
void LoadingScene::BuildTitle() {
  GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  MenuParts::Picture(UiParts::Place("Emblem", canvas, UiParts::kCentre, UiParts::kCentre, {0, 330}, {420, 420}), "Emblem");
  MenuParts::OutlinedLabel(UiParts::Place("TextGameName", canvas, UiParts::kCentre, UiParts::kCentre, {0, 0}, {1000, 190}), "StoryPick", 150);
  UiParts::Label(UiParts::Place("TextTagline", canvas, UiParts::kCentre, UiParts::kCentre, {0, -130}, {1000, 80}),
                 "Pick the right thing, save the day!", 46);

  GameObject* bar = UiParts::Place("SliderLoading", canvas, UiParts::kCentre, UiParts::kCentre, {0, -520}, kBarSize);
  MenuParts::Picture(bar, "SliderTrack");
  auto* slider = bar->AddComponent<engine::Slider>();
  GameObject* fill = UiParts::Fill("Fill", bar);  // the slider stretches it to the value
  MenuParts::Picture(fill, "SliderFill");
  slider->fillRect = UiParts::RectOf(fill);
  slider->SetValueWithoutNotify(0);
  UiParts::Label(UiParts::Place("TextLoading", canvas, UiParts::kCentre, UiParts::kCentre, {0, -610}, {600, 70}), "Loading...", 44);

  canvas->AddComponent<Loading>()->slider = slider;
}

}  // namespace game
