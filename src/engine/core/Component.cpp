/*
 * Hands a component's coroutines and delayed calls to the scheduler with the component as their
 * owner; a coroutine needs an active, undestroyed owner, while Invoke passes its call on without
 * that check.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/time/Scheduler.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                    "' is inactive!");
    return;
  }
  Scheduler::Instance().Start(this, std::move(routine));
}

void Component::Invoke(std::function<void()> call, double seconds) {
  Scheduler::Instance().Schedule(this, std::move(call), seconds);
}

}  // namespace engine
