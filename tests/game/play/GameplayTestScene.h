#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/data/AppData.h"
#include "game/items/Item.h"
#include "game/items/ItemManager.h"
#include "game/play/CameraFollow.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/play/SituationManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/UiParts.h"
#include "game/shell/TransitionLevel.h"
#include "support/EngineFixture.h"

namespace gameplay_test {

// What the stand-ins for the controller, the transition and the ads facade were asked to do,
// and when (game time).
struct Call {
  std::string what;
  double time;
};
inline std::vector<Call> calls;

inline void Record(const std::string& what) { calls.push_back({what, engine::Time::time}); }

// The stand-ins register as the real ones do and record the calls level play makes; their own
// first-frame steps (buttons, saved level, panels) stay out of these tests.
class RecordingController : public game::GameplayController {
 public:
  void Start() override {}
  void TransitionSituationFadeIn() override { Record("TransitionSituationFadeIn"); }
  void ShowPopupNextLevel() override { Record("ShowPopupNextLevel"); }
  void GameOver() override { Record("GameOver"); }
  void Replay() override { Record("Replay"); }
};

class RecordingTransition : public game::TransitionLevel {
 public:
  void Awake() override {
    if (!instance) instance = this;
  }
  void Start() override {}
  void CommingSoonStatus(int level) override { Record("CommingSoonStatus " + std::to_string(level)); }
  void SetCharacterWin() override { Record("SetCharacterWin"); }
};

class RecordingAds : public game::AdsManager {
 public:
  void ShowInterstitialAd(const char*) override { Record("ShowInterstitialAd"); }
};

// The real Gameplay scene on the test levels (tests/fixtures/levels), headless at the fixed
// step, with recording stand-ins for the parts that later work builds.
class GameplayTest : public testing_support::EngineFixture {
 protected:
  static constexpr double kTimeout = 40;
  // Lets the record's slide for a situation end before its answer is given.
  static constexpr double kSettle = 0.5;

  void SetUp() override {
    EngineFixture::SetUp();
    game::AppData::Reset();
    calls.clear();
    engine::Resources::SetRoot(STORYPICK_FIXTURES_DIR "/levels");
    engine::Application::isPlaying = true;
    engine::EventSystem::Instance().Reset();
    game::RegisterTemplates();
    engine::SceneManager::RegisterScene(game::GameplayScene::kName, [this] { BuildScene(); });
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::EventSystem::Instance().Reset();
    game::AppData::Reset();
  }

  // The scene as the game builds it, plus the stand-ins; `beforeWake` may change it before
  // any creation hook runs.
  void BuildScene() {
    parts = game::GameplayScene::Build();
    if (withStandIns) {
      engine::GameObject* standIns = engine::GameObject::Create("StandIns");
      auto* controller = standIns->AddComponent<RecordingController>();
      standIns->AddComponent<RecordingTransition>();
      standIns->AddComponent<RecordingAds>();
      engine::GameObject* play = game::UiParts::Place("ButtonPlay", engine::GameObject::Find("Canvas"), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0, 0}, {300, 120});
      controller->btnPlay = play->AddComponent<engine::Button>();
      play->SetActive(false);
    }
    if (beforeWake) beforeWake(parts);
  }

  // Loads the Gameplay scene for `level` (through AppData, as the map does) and runs its first frame.
  void Load(int level) {
    game::AppData::level = level;
    ASSERT_TRUE(engine::SceneManager::LoadScene(game::GameplayScene::kName));
    Frame();
  }

  double RunUntil(const std::function<bool()>& condition, double timeout = kTimeout) {
    return EngineFixture::RunUntil(condition, timeout);
  }

  static game::LevelManager& Level() { return *game::LevelManager::Instance; }
  static game::CameraFollow& Camera() { return *game::CameraFollow::Instance; }
  static game::ItemManager& Items() { return *game::ItemManager::instance; }
  static game::Situation& Story() { return *engine::FindObjectOfType<game::Situation>(); }
  static engine::AnimationState& State() { return *Story().situationAnimation->AnimationState(); }
  static std::string Playing() {
    auto entry = State().GetCurrent(0);
    return entry ? entry->animation().name : "";
  }
  static engine::Vector3 CameraPosition() { return Camera().transform()->position(); }

  static game::Item* ItemNamed(const std::string& name) {
    for (const auto& object : Items().listItem)
      if (object && object->name() == name) return object->GetComponent<game::Item>();
    return nullptr;
  }
  static std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const auto& item : Items().listItemChoice)
      if (item) names.push_back(item->gameObject()->name());
    return names;
  }
  // The item is shown, has had its first frame and can be pressed.
  static bool Tappable(const std::string& name) {
    game::Item* item = ItemNamed(name);
    return item && item->gameObject()->activeInHierarchy() && item->btnItem && item->btnItem->interactable;
  }

  // Play is pressed once the pre-play animation has run a cycle.
  void PressPlay() {
    RunUntil([] { return game::SituationManager::instance && Playing() == "idle"; });
    game::SituationManager::instance->StartSituation();
  }
  // Taps the item through the event system, as a finger; returns the game time of the tap.
  double Tap(const std::string& name) {
    RunUntil([&] { return Tappable(name); });
    game::Item* item = ItemNamed(name);
    const auto centre = engine::EventSystem::PreviewTapOn(*item->gameObject());
    EXPECT_EQ(centre.receiver, item->gameObject()) << name << " would not take the tap";
    engine::EventSystem::Instance().QueueTap(centre.point);
    Frame();
    return engine::Time::time;
  }
  // Plays `level` from Play through right answers until `situation` offers its items, and a
  // little longer.
  void ReachSituation(int level, int situation) {
    Load(level);
    PressPlay();
    for (int s = 1; s < situation; ++s) {
      Tap(RightItem(level, s));
      RunUntil([&] { return Level().situationNumber == s + 1; });
    }
    RunUntil([&] { return Tappable(RightItem(level, situation)); });
    RunSeconds(kSettle);
  }
  static std::string RightItem(int level, int situation) {
    if (level == 1) return situation == 1 ? "Dress1" : "Umbrella";
    if (level == 5) return std::vector<std::string>{"Apple", "Drum", "Flute"}[situation - 1];
    return "Good" + std::to_string(situation);
  }
  static std::string WrongItem(int level, int situation) {
    if (level == 1) return "FakeDress";
    if (level == 5) return std::vector<std::string>{"Banana", "Egg", "Glove"}[situation - 1];
    return "Bad" + std::to_string(situation);
  }

  static std::vector<double> TimesOf(const std::string& what) {
    std::vector<double> times;
    for (const Call& call : calls)
      if (call.what == what) times.push_back(call.time);
    return times;
  }

  game::GameplayScene::Parts parts{};
  bool withStandIns = true;
  std::function<void(game::GameplayScene::Parts&)> beforeWake;
};

// Exact for times on whole frames of the fixed step.
#define EXPECT_TIME(actual, expected) EXPECT_NEAR((actual), (expected), 1e-6)

}  // namespace gameplay_test
