// Loading the game's scenes on the real assets, as the game does: the loading scene with the
// objects that live for the whole run, then the Gameplay scene of level 1 (level manager,
// situation and skeleton, item bar, controls and popups) up to the end of its first frame, and
// the map with its level buttons. Warm loads find their assets cached, as every load after the
// first does in a run; a cold load reads every file again. Drawing a fresh level's first frame
// rasterises its vector pictures (or reads them from the picture cache of an earlier run),
// which is measured on its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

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

// A freshly loaded level on a renderer that has drawn nothing yet, as at the start of a run.
void LoadOnFreshRenderer() {
  engine::Resources::ClearCache();
  engine::Graphics::StartHeadless(1080, 1920);
  game::AppData::level = 1;
  LoadAndStart("Gameplay");
}

// The first frame of the level on a fresh renderer, timed again and again, then the engine
// cleared.
void TimeFirstFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LoadOnFreshRenderer();
    state.ResumeTiming();
    engine::Graphics::RenderFrame();
  }
  state.counters["rasterised"] = engine::PictureCache::counts().rasterised;
  engine::Engine::Instance().Reset();
  engine::Graphics::Stop();
}

// Drawing the first frame of a freshly loaded level, whose pictures have never been drawn.
void BM_FirstGameplayFrameDrawn(benchmark::State& state) {
  Prepare();
  TimeFirstFrames(state);
}
BENCHMARK(BM_FirstGameplayFrameDrawn)->Unit(benchmark::kMillisecond);

// The same in a run after the first: every picture is read from the picture cache.
void BM_FirstGameplayFrameDrawnFromCache(benchmark::State& state) {
  Prepare();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("storypick-bench-pictures-" + std::to_string(::getpid()));
  engine::PictureCache::Open(folder);
  LoadOnFreshRenderer();
  engine::Graphics::RenderFrame();  // the first run, which fills the cache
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
