// One frame of a skeleton in the middle of a cross-fade: advance the state, pose bones and slot
// colours from both animations, compute world transforms. Argument: the number of bones.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

using nlohmann::json;

// Three keys a second on every bone for translate, rotate and scale.
json BoneTimelines(int bone, float sign) {
  auto keys = [&](const char* a, const char* b, float base, float amount) {
    json list = json::array();
    for (int k = 0; k < 3; ++k)
      list.push_back({{"time", k * 0.5}, {a, base + sign * amount * ((k + bone) % 3)}, {b, base + amount * (k % 2)}});
    return list;
  };
  json rotate = json::array();
  for (int k = 0; k < 3; ++k) rotate.push_back({{"time", k * 0.5}, {"angle", sign * 10.0 * ((k + bone) % 3)}});
  return {{"translate", keys("x", "y", 0, 0.1f)}, {"rotate", rotate}, {"scale", keys("x", "y", 1, 0.05f)}};
}

// A tree of `count` bones (each bone's parent is an earlier one, three children apiece), a slot
// with a coloured shape on every fourth bone, and two animations keying every bone and slot.
std::shared_ptr<const engine::SkeletonData> MakeSkeleton(int count) {
  json bones = json::array({{{"name", "b0"}}});
  for (int i = 1; i < count; ++i)
    bones.push_back({{"name", std::string("b").append(std::to_string(i))}, {"parent", std::string("b").append(std::to_string((i - 1) / 3))}, {"x", 0.3}, {"rotation", 5}});
  json slots = json::array(), skin = json::object();
  json walk = json::object(), wave = json::object(), walkSlots = json::object(), waveSlots = json::object();
  for (int i = 0; i < count; ++i) {
    const std::string bone = std::string("b").append(std::to_string(i));
    walk[bone] = BoneTimelines(i, 1);
    wave[bone] = BoneTimelines(i, -1);
    if (i % 4 != 0) continue;
    const std::string slot = std::string("s").append(std::to_string(i));
    slots.push_back({{"name", slot}, {"bone", bone}, {"attachment", "shape"}});
    skin[slot]["shape"] = {{"type", "rectangle"}, {"x", 0}, {"y", 0}, {"width", 0.2}, {"height", 0.1}, {"color", "#808080"}};
    walkSlots[slot]["color"] = json::array({{{"time", 0}, {"color", "#ffffff"}}, {{"time", 1}, {"color", "#ff0000"}}});
    waveSlots[slot]["color"] = json::array({{{"time", 0}, {"color", "#00ff00"}}, {{"time", 1}, {"color", "#0000ff"}}});
  }
  const json document = {
      {"bones", bones},
      {"slots", slots},
      {"skins", {{"default", skin}}},
      // A mix far longer than any run, so every measured frame is mid cross-fade.
      {"mix", {{"pairs", json::array({{{"from", "walk"}, {"to", "wave"}, {"duration", 1e6}}})}}},
      {"animations", {{"walk", {{"bones", walk}, {"slots", walkSlots}}}, {"wave", {{"bones", wave}, {"slots", waveSlots}}}}}};
  std::string error;
  return engine::SkeletonJson::Read(document, "bench", error);
}

void BM_SkeletonUpdate(benchmark::State& state) {
  auto data = MakeSkeleton(static_cast<int>(state.range(0)));
  if (!data) {
    state.SkipWithError("the generated skeleton does not read");
    return;
  }
  engine::Skeleton skeleton(data);
  engine::AnimationState animation(data);
  animation.SetAnimation(0, "walk", true);
  animation.Update(0.3);
  animation.SetAnimation(0, "wave", true);
  constexpr double kStep = 1.0 / 60.0;
  for (auto _ : state) {
    animation.Update(kStep);
    animation.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    benchmark::DoNotOptimize(skeleton.bones().back().worldX);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_SkeletonUpdate)->Arg(60)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
