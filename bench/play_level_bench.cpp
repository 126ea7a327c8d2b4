// A whole test level played headless at the fixed step: the Gameplay scene is built, Play is
// pressed, each situation's right item is tapped as soon as it is offered, and the run ends when
// the outro has played. The "game_s" rate is game seconds played per second of wall time, that
// is how many times faster than real time a level plays.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Player.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "game/data/AppData.h"
#include "game/items/Item.h"
#include "game/items/ItemManager.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/play/SituationManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayScene.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
// Three situations, and no special case that waits for long.
constexpr int kLevel = 5;
// A run that has not reached its outro by then has gone wrong.
constexpr double kGiveUp = 60;

std::filesystem::path FixtureLevels() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "levels";
}

engine::TrackEntry* Current() {
  auto* story = engine::FindObjectOfType<game::Situation>();
  if (!story || !story->situationAnimation) return nullptr;  // before the story's first frame
  return story->situationAnimation->AnimationState()->GetCurrent(0).get();
}

bool Playing(const char* name) {
  engine::TrackEntry* entry = Current();
  return entry && entry->animation().name == name;
}

// The offered item that is right, once it has had its first frame and can be pressed.
game::Item* RightOffer() {
  for (const auto& offered : game::ItemManager::instance->listItemChoice)
    if (offered && offered->btnItem && offered->btnItem->interactable && offered->CheckItemAnswer()) return offered.get();
  return nullptr;
}

bool OutroEnded() {
  engine::TrackEntry* entry = Current();
  return entry && entry->animation().name == std::string("outro") && entry->trackTime() >= entry->animation().duration;
}

// Plays the level once; returns false if it did not reach the end of its outro.
bool PlayLevel() {
  game::AppData::level = kLevel;
  engine::SceneManager::LoadScene(game::GameplayScene::kName);
  bool pressedPlay = false;
  while (engine::Time::time < kGiveUp && !OutroEnded()) {
    engine::Player::Frame(kStep);
    if (!pressedPlay && Playing("idle")) {
      game::SituationManager::instance->StartSituation();
      pressedPlay = true;
    }
    if (game::Item* item = pressedPlay ? RightOffer() : nullptr) item->btnItem->onClick.Invoke();
  }
  return OutroEnded();
}

void BM_PlayLevel(benchmark::State& state) {
  engine::Resources::SetRoot(FixtureLevels());
  engine::PlayerPrefs::Close();
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Instance().Reset();
    engine::Time::Reset();
    game::RegisterTemplates();
    game::RegisterScenes();
    state.ResumeTiming();
    if (!PlayLevel()) {
      state.SkipWithError("the level did not reach the end of its outro");
      return;
    }
    gameSeconds += engine::Time::time;
  }
  engine::Engine::Instance().Reset();
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PlayLevel)->Unit(benchmark::kMillisecond);

}  // namespace
