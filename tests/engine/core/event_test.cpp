/*
 * Pins down what subscribers may do to an Event while it is being raised, and what becomes of a
 * subscription whose component is destroyed. Handlers note their calls in a local list or counter,
 * which the test compares after Invoke.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EventTest : public testing_support::EngineFixture {};

TEST_F(EventTest, AHandlerThatUnsubscribesItselfMidRaiseLetsTheRestRun) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead because the lambda captures it by reference: Subscribe fills it in before the
  // first Invoke reads it.
  Event<int>::Handle self = 0;
  self = event.Subscribe([&](int v) {
    calls.push_back("self" + std::to_string(v));
    event.Unsubscribe(self);
  });
  event.Subscribe([&](int v) {
    calls.push_back("other" + std::to_string(v));
    event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
  });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self1", "other1"})) << "one added while raising waits for the next raise";
  calls.clear();
  event.Invoke(2);
  // The second raise subscribes one more late handler, which again has to wait, so late2 shows
  // only once.
  EXPECT_EQ(calls, (std::vector<std::string>{"other2", "late2"}));
}

TEST_F(EventTest, TheSameHandlerSubscribedTwiceRunsTwice) {
  Event<> event;
  int count = 0;
  auto handler = [&] { ++count; };
  event.Subscribe(handler);
  event.Subscribe(handler);
  event.Invoke();
  EXPECT_EQ(count, 2);
}

TEST_F(EventTest, AComponentBoundSubscriptionIsDroppedWhenTheComponentIsDestroyed) {
  struct Listener : Component {
    int heard = 0;
    void Hear() { ++heard; }
  };
  Event<> event;
  GameObject* object = GameObject::Create("listener");
  Listener* listener = object->AddComponent<Listener>();
  event.Subscribe(listener, &Listener::Hear);
  event.Invoke();
  EXPECT_EQ(listener->heard, 1);
  DestroyImmediate(object);
  EXPECT_TRUE(event.Empty());
  event.Invoke();  // would touch freed memory were the subscription kept (sanitizers catch it)
}

}  // namespace
