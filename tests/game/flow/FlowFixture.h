#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/AppData.h"
#include "game/data/GamePreference.h"
#include "game/items/TimeCountDown.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/scenes/GameScenes.h"
#include "engine/ui/Toggle.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TransitionLevel.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/standin/SdkSettings.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace flow_test {

// The whole game, scenes and all, on the test levels (tests/fixtures/levels), headless at the
// fixed step. The asset root joins the test levels with the game's own interface sprites,
// music and settings, so the scenes are built exactly as the game builds them. No advert
// fills: these tests follow play itself.
class FlowTest : public testing_support::EngineFixture {
 protected:
  static constexpr double kTimeout = 60;

  void SetUp() override {
    EngineFixture::SetUp();
    game::AppData::Reset();
    engine::Resources::SetRoot(AssetRoot());
    engine::Application::isPlaying = true;
    engine::AudioSystem::headless = true;
    engine::EventSystem::Instance().Reset();
    engine::TweenManager::Instance().KillAll();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    sdk::Analytics::SetDataDir(DataDir());
    std::string error;
    ASSERT_TRUE(sdk::SdkSettings::Current().Apply({{"fill", "0"}}, error)) << error;
    game::RegisterTemplates();
    game::RegisterScenes();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::EventSystem::Instance().Reset();
    engine::TweenManager::Instance().KillAll();
    sdk::Analytics::Reset();
    sdk::SdkSettings::Current().Reset();
    game::AppData::Reset();
  }

  // A folder of links: the test levels' records, skeletons and item pictures, and the game's
  // Sprites/UI, Audio and config.
  static std::filesystem::path AssetRoot() {
    namespace fs = std::filesystem;
    static const testing_support::ScratchFolder root([] {
      const fs::path made = fs::temp_directory_path() / ("storypick-flow-assets-" + std::to_string(getpid()));
      const fs::path levels = STORYPICK_FIXTURES_DIR "/levels";
      const fs::path game = STORYPICK_SOURCE_DIR "/assets";
      fs::remove_all(made);
      fs::create_directories(made / "Sprites");
      for (const char* folder : {"GameData", "Skeletons"}) fs::create_directory_symlink(levels / folder, made / folder);
      for (const auto& entry : fs::directory_iterator(levels / "Sprites"))
        fs::create_directory_symlink(entry.path(), made / "Sprites" / entry.path().filename());
      fs::create_directory_symlink(game / "Sprites" / "UI", made / "Sprites" / "UI");
      fs::create_directory_symlink(game / "Audio", made / "Audio");
      fs::create_directory_symlink(game / "config", made / "config");
      return made;
    }());
    return root.path();
  }
  static std::filesystem::path DataDir() {
    static const testing_support::ScratchFolder dir(std::filesystem::temp_directory_path() /
                                                    ("storypick-flow-data-" + std::to_string(getpid())));
    return dir.path();
  }

  // The app as it starts: the loading scene, then the Gameplay scene's first frame.
  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    WaitForGameplay();
  }
  // Runs until a Gameplay scene has had its first frame (its controller has started).
  void WaitForGameplay() {
    RunUntil([] { return game::GameplayController::Instance && game::GameplayController::Instance->hasStarted(); });
  }
  void StartLevel(int level) {
    game::GamePreference::SetCurrentLevel(level);
    StartGame();
  }

  double RunUntil(const std::function<bool()>& condition, double timeout = kTimeout) {
    return EngineFixture::RunUntil(condition, timeout);
  }

  static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
  static bool Active(const std::string& name) { return Find(name) != nullptr; }
  // Shown, with an interactable button or switch that a tap at its centre would reach.
  static bool Tappable(const std::string& name) {
    engine::GameObject* object = Find(name);
    if (!object) return false;
    auto* widget = object->GetComponent<engine::Selectable>();
    if (!widget || !widget->interactable) return false;
    const auto tap = engine::EventSystem::PreviewTapOn(*object);
    return tap.onCanvas && tap.receiver == object;
  }
  // Waits until the object can be tapped, taps it as a finger would and runs that frame.
  double Tap(const std::string& name) {
    if (RunUntil([&] { return Tappable(name); }) < 0) return -1;
    engine::GameObject* object = Find(name);
    engine::EventSystem::Instance().QueueTap(engine::EventSystem::PreviewTapOn(*object).point);
    Frame();
    return engine::Time::time;
  }
  static std::string TextOf(const std::string& name) {
    engine::GameObject* object = Find(name);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : "<no label>";
  }

  static game::GameplayController& Controller() { return *game::GameplayController::Instance; }
  static game::TransitionLevel& Transition() { return *game::TransitionLevel::instance; }
  static game::LevelManager& Level() { return *game::LevelManager::Instance; }
  static game::Situation& Story() { return *engine::FindObjectOfType<game::Situation>(); }
  static std::string Playing() {
    auto entry = Story().situationAnimation->AnimationState()->GetCurrent(0);
    return entry ? entry->animation().name : "";
  }

  // The test levels' answers: level 1 dresses and shelters; level 5 names its items; the
  // others offer Good<n> and Bad<n>.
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

  // From Play through right answers until `situation` offers its items.
  void PlayTo(int situation) {
    const int level = Level().currentLevel;
    Tap("ButtonPlay");
    for (int s = 1; s < situation; ++s) {
      Tap(RightItem(level, s));
      RunUntil([&] { return Level().situationNumber == s + 1; });
    }
    RunUntil([&] { return Tappable(RightItem(level, situation)); });
  }
  // Plays the level to its last right answer; returns the game time the outro completed.
  double WinLevel() {
    const int level = Level().currentLevel;
    const int last = Level().numberOfSituation;
    PlayTo(last);
    Tap(RightItem(level, last));
    RunUntil([] { return Playing() == "outro"; });
    auto completed = std::make_shared<double>(-1);
    auto entry = Story().situationAnimation->AnimationState()->GetCurrent(0);
    entry->Complete.Subscribe([completed](engine::TrackEntry*) { *completed = engine::Time::time; });
    RunUntil([&] { return *completed >= 0; });
    return *completed;
  }

  static int Pref(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }
  static bool HasPref(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
};

// Exact for times on whole frames of the fixed step.
#define EXPECT_TIME(actual, expected) EXPECT_NEAR((actual), (expected), 1e-6)

}  // namespace flow_test
