/*
 * Steps frames by hand and checks on which frame each part of a coroutine runs. A small component
 * offers routines that wait, nest or end at once, and they write what they reached together with
 * the frame number into a list that the tests compare. A started routine runs straight away to its
 * first wait; after that the frame on which its wait ends carries it on, and a nested routine that
 * ends lets its parent continue within the same frame. Calls scheduled with Invoke are tested
 * alongside, because they outlive deactivation while routines do not.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Host : Component {
  std::vector<std::string> marks;
  int calls = 0;
  // Adds the current frame, so one string such as "end@30" checks both the order and the timing.
  void Mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(Time::frameCount)); }
  void Count() { ++calls; }

  Routine Waits(double seconds, bool realtime) {
    Mark("begin");
    if (realtime)
      co_await WaitForSecondsRealtime(seconds);
    else
      co_await WaitForSeconds(seconds);
    Mark("end");
  }
  Routine Child() {
    Mark("child-begin");
    co_await NextFrame();
    Mark("child-end");
  }
  Routine Instant() {
    Mark("instant");
    // The co_return is what makes this function a coroutine, as it has nothing to wait for.
    co_return;
  }
  Routine Parent() {
    co_await Child();
    Mark("after-child");
    co_await Instant();
    Mark("after-instant");
  }
  // Counted without a mark, so that the long run below does not fill the list with strings.
  int quick = 0;
  Routine Quick() {
    ++quick;
    co_return;
  }
  Routine ManyQuick(int count) {
    // Moves the loop out of the immediate run inside StartCoroutine, so that all the awaiting
    // happens during frame 1.
    co_await NextFrame();
    for (int i = 0; i < count; ++i) co_await Quick();
    Mark("many-done");
  }
  Routine Middle() {
    co_await Waits(0.5, false);
    Mark("middle-end");
  }
  // Three levels deep: this awaits Middle, which awaits Waits, and only the innermost one waits
  // for time.
  Routine Outer() {
    co_await Middle();
    Mark("outer-end");
  }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNeverTheSame) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Waits(0, false));
  EXPECT_EQ(host->marks, std::vector<std::string>{"begin@0"}) << "runs at once up to its first wait";
  Frame();
  EXPECT_EQ(host->marks.back(), "end@1");
}

TEST_F(RoutineTest, ScaledWaitLandsExactlyOnTheFrameStep) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Waits(0.5, false));
  Frames(29);
  EXPECT_EQ(host->marks.size(), 1u);
  Frame();  // thirty frames of 1/60 s are exactly half a second
  EXPECT_EQ(host->marks.back(), "end@30");
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
  Host* scaled = MakeHost();
  Host* real = MakeHost();
  // Frames still pass and are counted at scale 0, but scaled time stands still, so the first wait
  // never ends. The realtime wait still takes its 30 frames.
  Time::timeScale = 0;
  scaled->StartCoroutine(scaled->Waits(0.5, false));
  real->StartCoroutine(real->Waits(0.5, true));
  Frames(60);
  EXPECT_EQ(scaled->marks.size(), 1u);
  EXPECT_EQ(real->marks.back(), "end@30");
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButOnlyDestructionStopsScheduledCalls) {
  Host* hidden = MakeHost();
  Host* destroyed = MakeHost();
  hidden->StartCoroutine(hidden->Waits(0.1, false));
  destroyed->StartCoroutine(destroyed->Waits(0.1, false));
  hidden->Invoke(&Host::Count, 0.1);
  destroyed->Invoke(&Host::Count, 0.1);
  // Done before any frame has run, so each routine has left only its "begin" mark and is still in
  // its wait.
  hidden->gameObject()->SetActive(false);
  // The raw pointer must not be used once the object is destroyed, so this reference is what can
  // still be asked whether the host exists.
  Ref<Host> destroyedRef(destroyed);
  DestroyImmediate(destroyed->gameObject());
  RunSeconds(0.5);
  EXPECT_EQ(hidden->marks.size(), 1u) << "deactivation stops the routine";
  EXPECT_EQ(hidden->calls, 1) << "a scheduled call survives deactivation";
  EXPECT_FALSE(destroyedRef);
  hidden->gameObject()->SetActive(true);
  Frames(10);
  EXPECT_EQ(hidden->marks.size(), 1u) << "a stopped routine never comes back";
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Parent());
  EXPECT_EQ(host->marks, std::vector<std::string>{"child-begin@0"});
  Frame();
  EXPECT_EQ(host->marks, (std::vector<std::string>{"child-begin@0", "child-end@1", "after-child@1", "instant@1",
                                                   "after-instant@1"}))
      << "a routine that ends without waiting hands back at once";
}

TEST_F(RoutineTest, EveryLevelOfANestedChainGoesOnTheFrameItsInnermostWaitEnds) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Outer());
  Frames(30);
  EXPECT_EQ(host->marks, (std::vector<std::string>{"begin@0", "end@30", "middle-end@30", "outer-end@30"}));
}

// Each hand-over returns to the scheduler before the next routine runs, so a routine awaiting
// routine after routine that end at once never deepens the stack, with or without tail calls.
TEST_F(RoutineTest, AwaitingManyRoutinesThatEndAtOnceKeepsTheStackFlat) {
  constexpr int kCount = 200000;  // nested, this many resumes would overflow any thread's stack
  Host* host = MakeHost();
  host->StartCoroutine(host->ManyQuick(kCount));
  Frame();
  EXPECT_EQ(host->quick, kCount);
  EXPECT_EQ(host->marks, std::vector<std::string>{"many-done@1"});
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesTheFrameAfterItCompletes) {
  struct Loader : Component {
    bool resumed = false;
    // -1 marks a routine that never resumed, which no real frame number can be mistaken for.
    long frame = -1;
    Routine Load() {
      // Kept in a local so that isDone can still be read after the wait.
      auto op = SceneManager::LoadSceneAsync("Other");
      co_await op;
      resumed = op->isDone;
      frame = Time::frameCount;
    }
  };
  SceneManager::RegisterScene("Other", [] {});
  GameObject* object = GameObject::Create("loader");
  // The object has to survive the change of scene, since its routine is the one waiting for that
  // change.
  SceneManager::DontDestroyOnLoad(object);
  Loader* loader = object->AddComponent<Loader>();
  loader->StartCoroutine(loader->Load());
  Frame();  // the load completes at the end of frame 1
  EXPECT_FALSE(loader->resumed);
  Frame();
  EXPECT_TRUE(loader->resumed);
  EXPECT_EQ(loader->frame, 2);
}

TEST_F(RoutineTest, ScheduledCallsRunInTheOrderTheyFallDue) {
  std::vector<int> order;
  Host* host = MakeHost();
  // Queued out of order on purpose. The calls numbered 2 and 3 fall due at the same time, so they
  // also show that equal times keep the order in which they were scheduled.
  host->Invoke([&] { order.push_back(2); }, 0.2);
  host->Invoke([&] { order.push_back(1); }, 0.1);
  host->Invoke([&] { order.push_back(3); }, 0.2);
  RunSeconds(0.3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALine) {
  Host* host = MakeHost();
  host->gameObject()->SetActive(false);
  host->StartCoroutine(host->Waits(0, false));
  // Even "begin" is missing: calling Waits only creates the routine, and its body does not run
  // until StartCoroutine accepts it.
  EXPECT_TRUE(host->marks.empty());
  EXPECT_TRUE(Logged("inactive"));
}

}  // namespace
