// The game in a real window beside the least an SDL program can do in the same window, so the
// game's own cost is read as a ratio measured in one run. Each needs a display (DISPLAY=:99
// under Xvfb, say) and is skipped without one. The argument is the renderer: 0 lets the game
// choose (--renderer auto), 1 is SDL's accelerated renderer, 2 its software one; the minimal
// programs take 1 or 2. Run each a few times and read the medians:
//   build/release/bench/storypick_bench --benchmark_filter='Texture|Level1|MapIdle'
//     --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The first-frame ones each want a process of their own: bench/first_frame_ratio runs them so.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/app/RunState.h"
#include "engine/app/Window.h"
#include "engine/app/WindowPlatform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "main/Program.h"
#include "minimal/MinimalWindow.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/standin/StandIns.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kMissedFrameMs = 16.7;  // as --frame-stats counts a missed frame

std::filesystem::path SourceDir() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
  state.SkipWithError("no display: run under Xvfb with DISPLAY set");
  return false;
}

// What a run of the game leaves in the engine's statics, cleared so that every run starts cold.
void ResetGame() {
  engine::RunState::Clear();
  sdk::Analytics::Reset();
  sdk::StandIns::Reset();
}

game::Options GameOptions(int64_t renderer, const std::filesystem::path& script) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("storypick-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  game::Options options;
  options.dataDir = data;
  options.assets = SourceDir() / "assets";
  options.renderer = static_cast<engine::RendererPreference>(renderer);
  if (!script.empty()) options.script = script.string();
  std::string why;
  options.ads.Apply("fill=0", why);
  return options;
}

// Frame intervals and process CPU over a stretch of frames, reported as counters: the share of
// one core, CPU per frame, and frames that missed 60 a second.
class FrameMeter {
 public:
  void Start() {
    start_ = Clock::now();
    last_ = start_;
    cpuStart_ = ProcessCpuSeconds();
  }
  void Frame() {
    const Clock::time_point now = Clock::now();
    if (std::chrono::duration<double, std::milli>(now - last_).count() > kMissedFrameMs) ++missed_;
    last_ = now;
    ++frames_;
  }
  void Report(benchmark::State& state) const {
    const double cpu = ProcessCpuSeconds() - cpuStart_;
    const double wall = MillisecondsSince(start_) / 1000;
    state.counters["core_pct"] = 100 * cpu / wall;
    state.counters["cpu_ms_per_frame"] = frames_ ? 1000 * cpu / frames_ : 0;
    state.counters["frames"] = frames_;
    state.counters["over_16ms_pct"] = frames_ ? 100.0 * missed_ / frames_ : 0;
  }

 private:
  Clock::time_point start_, last_;
  double cpuStart_ = 0;
  int frames_ = 0;
  int missed_ = 0;
};

// The least a windowed SDL program does to show its first frame: video, the window, the
// renderer, one cleared frame presented. The second argument 0 starts SDL's video as SDL does by
// default; 1 as the game starts it (WindowPlatform::PrepareVideo), so the game's own part of its
// start reads against the same video start-up.
void BM_MinimalFirstFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const bool unset = std::getenv("XCOMPOSEFILE") == nullptr;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (state.range(1) == 1) engine::WindowPlatform::PrepareVideo();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = minimal::OpenWindow();
    SDL_Renderer* renderer = minimal::OpenRenderer(window, state.range(0) == 2);
    SDL_SetRenderDrawColor(renderer, 255, 214, 224, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (unset) unsetenv("XCOMPOSEFILE");  // as it was, for what runs next in this process
}
BENCHMARK(BM_MinimalFirstFrame)->ArgsProduct({{1, 2}, {0, 1}})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The game from its start to its first frame on screen, the loading scene's, in a cold engine:
// the clock stops when that frame is presented. The second argument 0 is a first start, in a
// new data folder; 1 a later start, in a folder kept from run to run, with the preferences and
// the cache of pictures a start leaves (the first such run plays one start, untimed, into the
// first level to make it). Run each in a process of its own: SDL's video opens slower the
// second time in a process.
double TimeToFirstFrame(const game::Options& options, benchmark::State& state) {
  ResetGame();
  const Clock::time_point start = Clock::now();
  std::optional<double> shown;
  game::Program program(options);
  if (!program.Start()) {
    state.SkipWithError("the game did not start");
    return 0;
  }
  const int watch = engine::Graphics::presented().Subscribe([&] {
    if (!shown) shown = MillisecondsSince(start);
  });
  while (!shown && program.Frame()) {
  }
  engine::Graphics::presented().Unsubscribe(watch);
  return shown.value_or(MillisecondsSince(start));
}

// A start that plays into the first level, as a player's does, and leaves its data folder.
void StartIntoLevel(game::Options options, benchmark::State& state) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("storypick-bench-start-" + std::to_string(getpid()) + ".script");
  std::ofstream(script) << "wait-until scene Gameplay\nwait 1\n";
  options.script = script.string();
  ResetGame();
  {
    game::Program program(options);
    if (!program.Start()) state.SkipWithError("the game did not start");
    while (program.Frame()) {
    }
  }
  std::filesystem::remove(script);
}

void BM_GameFirstFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const bool later = state.range(1) == 1;
  game::Options options = GameOptions(state.range(0), {});
  if (later) {
    std::filesystem::remove_all(options.dataDir);
    options.dataDir = std::filesystem::temp_directory_path() / "storypick-bench-later-start";
  }
  for (auto _ : state) {
    if (later && !std::filesystem::exists(options.dataDir)) {
      state.PauseTiming();
      StartIntoLevel(options, state);
      state.ResumeTiming();
    }
    state.SetIterationTime(TimeToFirstFrame(options, state) / 1000);
  }
  ResetGame();
  if (!later) std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_GameFirstFrame)->ArgsProduct({{0, 1, 2}, {0, 1}})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The least a program does to show a full-window picture each frame at 60 a second: one
// texture copied over the window, presented, the rest of the frame slept.
void BM_MinimalTextureFrames(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  constexpr int kFrames = 300;
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = minimal::OpenWindow();
  SDL_Renderer* renderer = minimal::OpenRenderer(window, state.range(0) == 2);
  SDL_Texture* picture = minimal::WindowPicture(renderer);
  for (auto _ : state) {
    FrameMeter meter;
    meter.Start();
    for (int i = 0; i < kFrames; ++i) {
      const Clock::time_point frameStart = Clock::now();
      SDL_PumpEvents();
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      meter.Frame();
      const double left = kFrameMs - MillisecondsSince(frameStart);
      if (left > 0) SDL_Delay(Uint32(left));
    }
    meter.Report(state);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_MinimalTextureFrames)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Plays the game's run of `script` in the window; `measured` says, frame by frame, whether the
// meter runs (from the first frame it says so to the end of the run).
void PlayGame(benchmark::State& state, const game::Options& options, const std::function<bool()>& measured) {
  ResetGame();
  FrameMeter meter;
  bool metering = false;
  {
    game::Program program(options);
    if (!program.Start()) {
      state.SkipWithError("the game did not start");
      return;
    }
    while (program.Frame()) {
      if (metering) meter.Frame();
      if (!metering && measured()) {
        meter.Start();
        metering = true;
      }
    }
    if (!program.result().ok) state.SkipWithError(program.result().message.c_str());
    if (metering) meter.Report(state);
  }
  ResetGame();
}

void PlayGame(benchmark::State& state, const std::filesystem::path& script, const std::function<bool()>& measured) {
  PlayGame(state, GameOptions(state.range(0), script), measured);
}

bool InGameplay() { return engine::SceneManager::GetActiveScene().name == "Gameplay"; }

std::filesystem::path LevelOneScript() { return SourceDir() / "tests" / "scenarios" / "level_01_win.script"; }

// Level 1 from its first frame in the Gameplay scene to its level-complete panel, played for the
// first time: its pictures are drawn from their shapes as the level goes.
void BM_GameLevel1(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  for (auto _ : state) PlayGame(state, LevelOneScript(), InGameplay);
}
BENCHMARK(BM_GameLevel1)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same, played again in the same data folder, as a player replays the level: its pictures
// come back from the picture cache instead of being drawn again.
void BM_GameLevel1Replayed(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const game::Options options = GameOptions(state.range(0), LevelOneScript());
  for (auto _ : state) {
    state.PauseTiming();
    PlayGame(state, options, [] { return false; });
    state.ResumeTiming();
    PlayGame(state, options, InGameplay);
  }
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_GameLevel1Replayed)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The map, left alone for 10 s once its opening has settled (a second after it shows).
void BM_GameMapIdle(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("storypick-bench-map-" + std::to_string(getpid()) + ".script");
  std::ofstream(script) << "wait-until scene Gameplay\nwait 0.1\nwait-until tappable ButtonMap\ntap ButtonMap\n"
                           "wait-until scene Map\nwait 1\nwait 10\n";
  for (auto _ : state) {
    double mapShown = -1;
    PlayGame(state, script, [&mapShown] {
      if (mapShown < 0 && engine::SceneManager::GetActiveScene().name == "Map") mapShown = engine::Time::realtimeSinceStartup;
      return mapShown >= 0 && engine::Time::realtimeSinceStartup >= mapShown + 1;
    });
  }
  std::filesystem::remove(script);
}
BENCHMARK(BM_GameMapIdle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
