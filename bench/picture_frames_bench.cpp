// The game played as a player plays it (levels_1_2_10.script: levels 1, 2 and 10 from the
// loading bar to each level-complete panel, the map between), headless on a 540 x 960 target
// that is drawn every frame with pictures prepared ahead, as a window's is. Each frame's CPU
// time is measured, drawing included: `max_ms` is the longest, `over_16ms` and `over_50ms`
// count frames past a 60 Hz frame and past what a player sees as a stall. `level1_textures` and
// `level1_texture_mb` are the most textures alive at once while level 1 plays;
// `made_on_the_spot` counts pictures a frame had to make as it drew them. The cold run
// starts with an empty picture cache; the cached one finds what a first run left.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/data/AppData.h"
#include "main/Program.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  int frames = 0;
  double maxMs = 0;
  int over16 = 0;
  int over50 = 0;
  int level1Textures = 0;
  double level1TextureMb = 0;
  int madeOnTheSpot = 0;
  bool ok = false;

  void Count(double ms) {
    if (const engine::Renderer* renderer = engine::Graphics::renderer()) madeOnTheSpot = renderer->madeOnTheSpot();
    ++frames;
    maxMs = std::max(maxMs, ms);
    over16 += ms > 1000.0 / 60.0;
    over50 += ms > 50;
    if (game::AppData::level != 1) return;
    level1Textures = std::max(level1Textures, engine::Texture::liveCount());
    level1TextureMb = std::max(level1TextureMb, static_cast<double>(engine::Texture::liveBytes()) / (1024.0 * 1024.0));
  }
};

Run PlayLevels(const fs::path& dataDir) {
  const fs::path root = fs::path(__FILE__).parent_path().parent_path();
  std::string error;
  const auto options = game::Options::Parse({"--headless", "--size", "540x960", "--ads", "fill=0", "--data-dir",
                                             dataDir.string(), "--assets", (root / "assets").string(), "--script",
                                             (root / "bench" / "levels_1_2_10.script").string()},
                                            error);
  Run run;
  if (!options) return run;
  engine::Application::Reset();  // a run before this one ended by quitting
  game::AppData::level = 1;       // and left its level behind
  game::Program program(*options);
  if (!program.Start()) return run;
  engine::Graphics::renderer()->SetPrepares(true);
  for (bool more = true; more;) {
    const auto start = std::chrono::steady_clock::now();
    more = program.Frame();
    run.Count(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  run.ok = program.result().ok;
  return run;
}

void PlayLevelsDrawn(benchmark::State& state, bool cached) {
  const fs::path dataDir = fs::temp_directory_path() / ("storypick-bench-frames-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  if (cached && !PlayLevels(dataDir).ok) state.SkipWithError("the first run, filling the cache, failed");
  Run run;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(dataDir / "prefs.sqlite3");  // a fresh player, but the pictures of a run before
    engine::PictureCache::ResetCounts();
    state.ResumeTiming();
    run = PlayLevels(dataDir);
    if (!run.ok) state.SkipWithError("the script failed");
  }
  state.counters["frames"] = run.frames;
  state.counters["max_ms"] = run.maxMs;
  state.counters["over_16ms"] = run.over16;
  state.counters["over_50ms"] = run.over50;
  state.counters["level1_textures"] = run.level1Textures;
  state.counters["level1_texture_mb"] = run.level1TextureMb;
  state.counters["rasterised"] = engine::PictureCache::counts().rasterised;
  state.counters["read"] = engine::PictureCache::counts().read;
  state.counters["made_on_the_spot"] = run.madeOnTheSpot;
  fs::remove_all(dataDir);
}

void BM_PlayLevelsDrawn(benchmark::State& state) { PlayLevelsDrawn(state, false); }
BENCHMARK(BM_PlayLevelsDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlayLevelsDrawnFromCache(benchmark::State& state) { PlayLevelsDrawn(state, true); }
BENCHMARK(BM_PlayLevelsDrawnFromCache)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
