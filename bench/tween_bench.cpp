#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

// The tween step of a frame with this many tweens running: moves, scales, punches and looping
// yoyo sequences in equal parts, spread over a hundred objects. Long durations keep every
// tween running for the whole measurement.
void BM_TweenUpdate(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  engine::Time::Reset();
  engine::TweenManager& tweens = engine::TweenManager::Instance();
  tweens.KillAll();
  std::vector<engine::Transform*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(engine::GameObject::Create(std::string("t").append(std::to_string(i)))->transform());
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform* t = targets[i % targets.size()];
    switch (i % 4) {
      case 0: engine::DOMoveX(t, 10, 1e5f).SetEase(engine::Ease::Linear); break;
      case 1: engine::DOScale(t, {2, 2, 0}, 1e5f); break;
      case 2: engine::DOPunchScale(t, {0.2f, 0.2f, 0}, 1e5f, 10, 1); break;
      case 3: {
        engine::Sequence pulse = engine::Sequence::Create();
        pulse.Append(engine::DOScale(t, {1.1f, 1.1f, 0}, 0.3f)).Append(engine::DOScale(t, {1, 1, 0}, 0.3f));
        pulse.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        break;
      }
    }
  }
  tweens.Update(kStep, kStep);
  for (auto _ : state) tweens.Update(kStep, kStep);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  tweens.KillAll();
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
