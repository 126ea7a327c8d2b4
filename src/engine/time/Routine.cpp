/*
 * Decides when a suspended routine may go on, and passes control along a chain of routines that
 * await one another. Resume takes the outermost routine, whose promise holds `leaf`, the place
 * where the chain waits, and `next`, the routine to run as soon as the current one suspends.
 * Awaiting a child and ending one both fill in these two, and Resume follows `next` until it is
 * empty.
 */
#include "engine/time/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

bool Wait::IsOver() const {
  // The frame was noted when the wait began, so even a wait of zero seconds lasts until a later
  // frame.
  if (Time::frameCount <= frame) return false;
  switch (kind) {
    case Kind::None:
    case Kind::NextFrame: return true;
    case Kind::Seconds: return Time::time >= due - kClockTolerance;
    case Kind::Realtime: return Time::realtimeSinceStartup >= due - kClockTolerance;
    case Kind::Until: return predicate();
    case Kind::Operation: return !operation || operation->isDone;
    // Polling never ends this one: the child's FinalAwaiter replaces the parent's wait when the
    // child is done.
    case Kind::Child: return false;
  }
  return false;
}

// A routine that ends hands back to the one awaiting it, which goes on at once.
void Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  auto& promise = self.promise();
  promise.done = true;
  const Handle parent = promise.continuation;
  if (!parent) return;
  promise.root->leaf = &parent.promise();
  parent.promise().wait = Wait{};
  promise.root->next = parent;
}

// The awaited routine starts at once; its parent waits for its end.
void Routine::await_suspend(Handle parent) {
  auto& child = handle_.promise();
  auto& parentPromise = parent.promise();
  child.continuation = parent;
  child.root = parentPromise.root;
  parentPromise.wait = Wait(Wait::Kind::Child);
  child.root->leaf = &child;
  child.root->next = handle_;
}

void Routine::Resume(Handle root) {
  Handle::from_promise(*root.promise().leaf).resume();
  while (Handle next = std::exchange(root.promise().next, {})) next.resume();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    // The error stops here. The routine then reaches its final suspend, so a parent awaiting it
    // goes on as after a normal end.
    Debug::LogError(std::string("a timed routine failed: ") + error.what());
  } catch (...) {
    Debug::LogError("a timed routine failed");
  }
}

void WaitAwaiter::await_suspend(Routine::Handle self) {
  auto& promise = self.promise();
  wait.frame = Time::frameCount;
  promise.wait = std::move(wait);
  promise.root->leaf = &promise;
}

WaitAwaiter WaitForSeconds(double seconds) { return {Wait(Wait::Kind::Seconds, Time::time + seconds)}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {Wait(Wait::Kind::Realtime, Time::realtimeSinceStartup + seconds)};
}
WaitAwaiter NextFrame() { return {Wait(Wait::Kind::NextFrame)}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  Wait wait(Wait::Kind::Until);
  wait.predicate = std::move(predicate);
  return {std::move(wait)};
}
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
  Wait wait(Wait::Kind::Operation);
  wait.operation = std::move(operation);
  return {std::move(wait)};
}

}  // namespace engine
