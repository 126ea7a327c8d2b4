#include "../../engine/ui/UiFixture.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilRule.h"
#include "engine/ui/Toggle.h"
#include "game/data/GamePreference.h"
#include "game/shell/CutOutMaskUI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/SwitchToggle.h"

using game::GamePreference;
using game::SoundManager;
using game::SwitchToggle;

namespace {

constexpr engine::Vector2 kOff{-60, 4};

class WidgetsTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::AudioSystem::headless = true;
  }

  struct Switch {
    SwitchToggle* switcher;
    engine::Toggle* toggle;
    engine::RectTransform* handle;
    engine::Image* track;
    engine::Image* icon;
  };
  // The sound switch as a scene authors it, in its off look; it wakes when its batch closes.
  Switch MakeSwitch() {
    engine::Engine::Instance().OpenBatch();
    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* object = MakeBox("ToggleSound", canvas, {0, 0}, {220, 100});
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::GameObject* trackObject = MakeBox("Background", object, {0, 0}, {220, 100});
    auto* track = trackObject->GetComponent<engine::Image>();
    track->sprite = off;
    engine::GameObject* handle = MakeBox("Handle", trackObject, kOff, {84, 84});
    auto* icon = MakeBox("IconSound", canvas, {-250, 0}, {100, 100})->GetComponent<engine::Image>();
    icon->sprite = soundOff;
    auto* switcher = object->AddComponent<SwitchToggle>();
    switcher->uiHandleRectTransform = RectOf(handle);
    switcher->backgroundActiveColor = on;
    switcher->iconSoundOn = soundOn;
    switcher->iconSoundOff = soundOff;
    switcher->iconSound = icon;
    engine::Engine::Instance().CloseBatch();
    return {switcher, toggle, RectOf(handle), track, icon};
  }
  SoundManager* MakeMusic() {
    engine::Engine::Instance().OpenBatch();
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>("Music", STORYPICK_SOURCE_DIR "/assets/Audio/Music.ogg");
    source->loop = true;
    auto* music = object->AddComponent<SoundManager>();
    engine::Engine::Instance().CloseBatch();
    Frame();
    return music;
  }
  void ExpectLook(const Switch& s, bool isOn) {
    EXPECT_EQ(s.toggle->isOn(), isOn);
    EXPECT_EQ(s.handle->anchoredPosition, isOn ? -kOff : kOff);
    EXPECT_EQ(s.track->sprite, isOn ? on : off);
    EXPECT_EQ(s.icon->sprite, isOn ? soundOn : soundOff);
  }
  static std::shared_ptr<const engine::Sprite> Picture(const char* name) {
    return engine::Sprite::FromShapes(name, 10, 10, {0.5f, 0.5f}, {engine::VectorShape::Rect(0, 0, 10, 10, engine::Color::White())});
  }

  std::shared_ptr<const engine::Sprite> on = Picture("on"), off = Picture("off");
  std::shared_ptr<const engine::Sprite> soundOn = Picture("soundOn"), soundOff = Picture("soundOff");
};

TEST_F(WidgetsTest, OnAFirstRunTheSwitchIsOnAndSavesIt) {
  SoundManager* music = MakeMusic();
  EXPECT_FALSE(music->musicSource->mute);
  Switch s = MakeSwitch();
  ExpectLook(s, true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePreference::SoundToggle), 1);
  EXPECT_FALSE(music->musicSource->mute);
}

TEST_F(WidgetsTest, SavedOffKeepsTheAuthoredLookAndMutesUntilSwitchedOn) {
  GamePreference::SetSoundToggle(false);
  SoundManager* music = MakeMusic();
  EXPECT_TRUE(music->musicSource->mute);
  Switch s = MakeSwitch();
  ExpectLook(s, false);
  s.toggle->SetIsOn(true);
  ExpectLook(s, true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePreference::SoundToggle), 1);
  EXPECT_FALSE(music->musicSource->mute);
}

TEST_F(WidgetsTest, SwitchingOffWithoutMusicStillSavesAndShowsIt) {
  Switch s = MakeSwitch();
  s.toggle->SetIsOn(false);
  ExpectLook(s, false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GamePreference::SoundToggle), 0);
}

TEST_F(WidgetsTest, ASecondMusicSourceLeavesAndTheFirstPlaysOn) {
  SoundManager* first = MakeMusic();
  engine::AudioSource* source = first->musicSource.get();
  ASSERT_TRUE(source->isPlaying());
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("SoundManager (2)");
  second->AddComponent<engine::AudioSource>();
  second->AddComponent<SoundManager>();
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::instance.get(), first);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(WidgetsTest, TheCutOutComparesNotEqualOnAFreshCopyOfItsMaskedMaterial) {
  engine::GameObject* canvas = MakeCanvas();
  engine::GameObject* hole = MakeBox("Hole", canvas, {0, 0}, {100, 100});
  hole->AddComponent<engine::Mask>();
  auto* cutOut = engine::GameObject::Create<engine::RectTransform>("Cover", hole->transform())->AddComponent<game::CutOutMaskUI>();
  const engine::Material material = cutOut->materialForRendering();
  EXPECT_EQ(material.GetInt(engine::StencilRule::kComparison), static_cast<int>(engine::CompareFunction::NotEqual));
  EXPECT_EQ(material.GetInt(engine::StencilRule::kReference), cutOut->Image::materialForRendering().GetInt(engine::StencilRule::kReference));
  EXPECT_FALSE(cutOut->material.HasProperty(engine::StencilRule::kComparison)) << "its own material is left alone";
}

// The countdown ring: a disc drawn only outside a round hole.
TEST_F(WidgetsTest, TheCutOutDrawsOnlyOutsideItsMask) {
  StartDrawing();
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Black();
  engine::GameObject* canvas = MakeCanvas();
  engine::GameObject* hole = MakeBox("Hole", canvas, {0, 0}, {200, 200});
  auto* mask = hole->AddComponent<engine::Mask>();
  mask->shape = engine::Mask::Shape::Ellipse;
  mask->showMaskGraphic = false;
  engine::GameObject* ring = engine::GameObject::Create<engine::RectTransform>("Ring", hole->transform());
  RectOf(ring)->sizeDelta = {400, 400};
  ring->AddComponent<game::CutOutMaskUI>()->color = engine::Color::FromBytes(255, 183, 3);
  Frame();
  engine::Graphics::RenderFrame();
  const engine::Color centre = renderer->ReadPixel(540, 960);
  const engine::Color band = renderer->ReadPixel(540 + 150, 960);
  EXPECT_LT(centre.r, 0.1f) << "the hole shows what is under it";
  EXPECT_GT(band.r, 0.9f);
  EXPECT_NEAR(band.g, 183.0f / 255, 0.02f);
}

}  // namespace
