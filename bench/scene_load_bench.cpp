// Loading the game's scenes on the real assets, as the game does: the loading scene with the
// objects that live for the whole run, then the Gameplay scene of level 1 (level manager,
// situation and skeleton, item bar, controls and popups) up to the end of its first frame, and
// the map with its level buttons. Warm loads find their assets cached, as every load after the
// first does in a run; a cold load reads every file again. A fresh level's first frame, once
// its vector pictures have been rasterised (or read from the picture cache of an earlier run)
// while the loading bar stays on screen, is measured on its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/data/AppData.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

std::filesystem::path GameAssets() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void Prepare() {
  engine::Engine::Instance().Reset();
  engine::SceneManager::ClearRegistrations();
  engine::Templates::ClearRegistrations();
  engine::Resources::SetRoot(GameAssets());
  engine::PlayerPrefs::Close();
  engine::AudioSystem::headless = true;
  engine::Application::isPlaying = true;
  game::RegisterTemplates();
  game::RegisterScenes();
  // The persistent objects come from the loading scene, once a run.
  engine::SceneManager::LoadScene("Loading");
  engine::Player::Frame(kStep);
}

// Builds the scene at the end of a frame, as a load does, and runs its first frame.
void LoadAndStart(const char* scene) {
  engine::SceneManager::LoadSceneAsync(scene);
  engine::Player::Frame(kStep);
  engine::Player::Frame(kStep);
}

void BM_LoadGameplayScene(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    game::AppData::level = 1;
    LoadAndStart("Gameplay");
  }
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

// Reading every file again: the first load of a level in a run.
void BM_LoadGameplaySceneCold(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources::ClearCache();
    game::AppData::level = 1;
    state.ResumeTiming();
    LoadAndStart("Gameplay");
  }
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_LoadGameplaySceneCold)->Unit(benchmark::kMillisecond);

// A freshly loaded level on a renderer that has made no picture yet, as at the start of a run:
// a window's renderer (drawing every frame, preparing ahead) shows the loading scene, then
// the Gameplay scene of level 1 is built. Its first frame is held after its Starts while its
// pictures are made, a share of a frame at a time; that making is timed on its own.
double LoadOnFreshRenderer() {
  engine::Resources::ClearCache();
  LoadAndStart("Loading");
  engine::Graphics::StartHeadless(1080, 1920)->SetPrepares(true);
  engine::Player::Frame(kStep);
  game::AppData::level = 1;
  engine::SceneManager::LoadSceneAsync("Gameplay");
  engine::Player::Frame(kStep);
  engine::Player::Frame(kStep);  // its Starts, then held
  engine::Renderer& renderer = *engine::Graphics::renderer();
  const auto start = std::chrono::steady_clock::now();
  while (engine::Graphics::HoldsFirstFrame() && !renderer.preparer().empty())
    renderer.PrepareQueued(engine::Graphics::kReadyingSeconds);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first frame of the level a player sees, on a fresh renderer, timed again and again, then
// the engine cleared: the rest of the held frame, its Updates and its drawing. `made_on_the_spot`
// counts the pictures it still had to make; `readying_ms` is the making before it, spread
// over the frames the loading bar stays on screen.
void TimeFirstFrames(benchmark::State& state) {
  double readyingMs = 0;
  int madeOnTheSpot = 0;
  for (auto _ : state) {
    state.PauseTiming();
    readyingMs += LoadOnFreshRenderer();
    const int madeBefore = engine::Graphics::renderer()->madeOnTheSpot();
    state.ResumeTiming();
    engine::Player::Frame(kStep);
    state.PauseTiming();
    madeOnTheSpot += engine::Graphics::renderer()->madeOnTheSpot() - madeBefore;
    state.ResumeTiming();
  }
  state.counters["rasterised"] = engine::PictureCache::counts().rasterised;
  state.counters["made_on_the_spot"] = benchmark::Counter(madeOnTheSpot, benchmark::Counter::kAvgIterations);
  state.counters["readying_ms"] = benchmark::Counter(readyingMs, benchmark::Counter::kAvgIterations);
  engine::Engine::Instance().Reset();
  engine::Graphics::Stop();
}

// The first frame of a freshly loaded level, whose pictures have never been made before.
void BM_FirstGameplayFrameDrawn(benchmark::State& state) {
  Prepare();
  TimeFirstFrames(state);
}
BENCHMARK(BM_FirstGameplayFrameDrawn)->Unit(benchmark::kMillisecond);

// The same in a run after the first: every picture is read from the picture cache, which is
// given room for all of them (at 1080 x 1920 the level's, its panels' and the loading scene's
// are more than the game's bound holds, and the oldest would be rasterised again).
void BM_FirstGameplayFrameDrawnFromCache(benchmark::State& state) {
  Prepare();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("storypick-bench-pictures-" + std::to_string(::getpid()));
  engine::PictureCache::Open(folder, 4 * engine::PictureCache::kDefaultBoundBytes);
  LoadOnFreshRenderer();
  engine::Player::Frame(kStep);  // the first run, which fills the cache
  engine::PictureCache::ResetCounts();
  TimeFirstFrames(state);
  engine::PictureCache::Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstGameplayFrameDrawnFromCache)->Unit(benchmark::kMillisecond);

void BM_LoadMapScene(benchmark::State& state) {
  Prepare();
  for (auto _ : state) LoadAndStart("Map");
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMillisecond);

}  // namespace
