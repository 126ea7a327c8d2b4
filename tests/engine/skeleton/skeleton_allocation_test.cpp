// After its first frame a playing skeleton allocates nothing per frame, cross-fade and cycle
// completions included: the frame budget of a phone has no room for heap churn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include <nlohmann/json.hpp>

#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {
long allocations = 0;
}

// Counts every allocation of this test program. Not inlined, so that the optimiser never pairs a
// new expression with the free() inside (GCC would take that for a mismatched deallocation).
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace engine;

namespace {

class SkeletonAllocationTest : public testing_support::SkeletonFixture<> {};

TEST_F(SkeletonAllocationTest, FramesAfterTheFirstAllocateNothing) {
  std::string error;
  auto data = SkeletonJson::Read(nlohmann::json::parse(R"({
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 1 }, { "name": "hand", "parent": "arm" } ],
      "slots": [ { "name": "hand", "bone": "hand", "attachment": "open" } ],
      "skins": { "default": { "hand": {
        "open": { "type": "ellipse", "x": 0, "y": 0, "width": 1, "height": 1, "color": "#ffffff" },
        "fist": { "type": "rectangle", "x": 0, "y": 0, "width": 1, "height": 1, "color": "#ffffff" } } } },
      "mix": { "pairs": [ { "from": "wave", "to": "walk", "duration": 100 } ] },
      "animations": {
        "wave": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": 90 } ] } } },
        "walk": { "bones": { "hand": { "translate": [ { "time": 0 }, { "time": 0.25, "x": 1, "curve": "stepped" } ] } },
                  "slots": { "hand": { "attachment": [ { "time": 0, "name": "fist" }, { "time": 0.2, "name": "open" } ],
                                       "color": [ { "time": 0, "color": "#ff0000" }, { "time": 0.25, "color": "#00ff00" } ] } } } } })"),
                                 "alloc", error);
  ASSERT_NE(data, nullptr) << error;
  Skeleton skeleton(data);
  AnimationState state(data);
  int completions = 0;
  state.SetAnimation(0, "wave", true)->Complete.Subscribe([&](TrackEntry*) { ++completions; });
  state.Update(0.1);
  state.SetAnimation(0, "walk", true)->Complete.Subscribe([&](TrackEntry*) { ++completions; });
  auto frame = [&] {
    state.Update(1.0 / 60);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  };
  frame();

  const long before = allocations;
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(allocations - before, 0);
  EXPECT_EQ(completions, 20) << "both entries completed 10 cycles each while measured";
  EXPECT_NE(state.GetCurrent(0)->mixingFrom(), nullptr) << "still mid cross-fade";
}

}  // namespace
