/*
 * Replaces the program's global operator new and delete with versions built on malloc and free,
 * the new side raising one shared counter. Each test sets up its tweens, reads the counter, steps
 * TweenManager::Update directly and compares the readings. Calling Update rather than running
 * whole frames keeps the rest of the engine out of the measured window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"

// Every allocation of this test program is counted, so the test can show that a frame's tween
// step allocates nothing however many tweens run.
namespace {
long allocations = 0;
}

// A request for zero bytes becomes one byte, because malloc(0) may return null and that would be
// thrown here as bad_alloc.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
// Passing the tag on selects the nothrow overload, which returns null on failure instead of
// throwing.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every replaced delete must end in free, since the memory came from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

using namespace engine;

namespace {

using TweenAllocationTest = tween_test::TweenFixture;

TEST_F(TweenAllocationTest, UpdatingAThousandTweensAllocatesNothing) {
  const long atStart = allocations;
  std::vector<Transform*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(GameObject::Create(std::string("t").append(std::to_string(i)))->transform());
  for (int i = 0; i < 1000; ++i) {
    // Targets repeat every 100 tweens, so each transform carries ten at once.
    Transform* t = targets[i % targets.size()];
    switch (i % 4) {
      case 0: DOMoveX(t, 10, 100).SetEase(Ease::Linear); break;
      case 1: DOScale(t, {2, 2, 0}, 100).OnComplete([t] { t->localScale = {}; }); break;
      case 2: DOPunchScale(t, {0.2f, 0.2f, 0}, 100, 10, 1); break;
      case 3: {
        Sequence pulse = Sequence::Create();
        pulse.Append(DOScale(t, {1.1f, 1.1f, 0}, 0.3f)).Append(DOScale(t, {1, 1, 0}, 0.3f));
        pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        break;
      }
    }
  }
  ASSERT_GT(allocations, atStart) << "the counter sees the allocations of setting up";
  TweenManager& tweens = TweenManager::Instance();
  tweens.Update(kStep, kStep);  // first updates read the start values
  const long before = allocations;
  for (int frame = 0; frame < 120; ++frame) tweens.Update(kStep, kStep);
  EXPECT_EQ(allocations - before, 0);
  // Each pulse counts as one, without its two children: 750 plain tweens and 250 sequences.
  EXPECT_EQ(tweens.activeCount(), 1000u);
}

TEST_F(TweenAllocationTest, FinishingAndRestartingTweensReusesTheirSlots) {
  TweenManager& tweens = TweenManager::Instance();
  int completed = 0;
  auto startAll = [&] {
    for (int i = 0; i < 200; ++i) DOMoveX(target, 1, 0.1f).OnComplete([&completed] { ++completed; });
  };
  startAll();
  for (int frame = 0; frame < 10; ++frame) tweens.Update(kStep, kStep);
  ASSERT_EQ(completed, 200);
  startAll();
  // Read after the second batch is created, so the window holds only the updates that play and
  // finish it.
  const long before = allocations;
  for (int frame = 0; frame < 10; ++frame) tweens.Update(kStep, kStep);
  EXPECT_EQ(completed, 400);
  EXPECT_EQ(allocations - before, 0) << "completion frees slots without allocating";
}

}  // namespace
