#include <benchmark/benchmark.h>

#include "engine/app/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// The least a live component can cost a frame: an Update that does a little work.
struct Ticker : engine::Component {
  long ticks = 0;
  void Update() override { ++ticks; }
};

// Routine that waits a frame, for ever: every frame resumes it once.
engine::Routine EveryFrame(long* resumes) {
  for (;;) {
    co_await engine::NextFrame();
    ++*resumes;
  }
}

struct Pulse : engine::Component {
  long resumes = 0;
  void Start() override { StartCoroutine(EveryFrame(&resumes)); }
};

void ResetEngine() {
  engine::Engine::Instance().Reset();
  engine::Scheduler::Instance().Clear();
  engine::Time::Reset();
}

// A frame of the game's size: this many active objects, each with a component that updates.
void BM_Frame(benchmark::State& state) {
  ResetEngine();
  for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
  engine::Player::Frame(kStep);  // the Starts, once
  for (auto _ : state) engine::Player::Frame(kStep);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetEngine();
}
BENCHMARK(BM_Frame)->Arg(1000);

// Resuming one routine whose wait is over: the routine step of a frame with one routine.
void BM_RoutineResume(benchmark::State& state) {
  ResetEngine();
  auto* pulse = engine::GameObject::Create("pulse")->AddComponent<Pulse>();
  engine::Player::Frame(kStep);  // Start runs the routine up to its first wait
  engine::Scheduler& scheduler = engine::Scheduler::Instance();
  for (auto _ : state) {
    ++engine::Time::frameCount;
    scheduler.ResumeRoutines();
  }
  if (pulse->resumes < state.iterations()) state.SkipWithError("the routine did not resume every frame");
  ResetEngine();
}
BENCHMARK(BM_RoutineResume);

}  // namespace
