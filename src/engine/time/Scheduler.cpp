/*
 * Keeps two lists, routines and delayed calls, each entry tied to an owner component, and works
 * through them in ResumeRoutines and RunDueCalls. Stopping a routine only marks it. Collect later
 * destroys the stopped, ownerless and finished ones, and does so only when no Step is under way,
 * because a coroutine's frame must not be destroyed while it runs.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace engine {

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::Start(Component* owner, Routine routine) {
  if (routine.Done()) return;
  routines_.push_back({Ref<Component>(owner), routine.Detach()});
  Step(routines_.size() - 1);
}

void Scheduler::Step(size_t index) {
  // The handle is copied out first: the routine may start others, and the push_back in Start can
  // move the vector's elements.
  const Routine::Handle root = routines_[index].root;
  ++running_;
  Routine::Resume(root);
  --running_;
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& running : routines_)
    if (running.owner.get() == owner) running.stopped = true;
}

void Scheduler::Schedule(Component* owner, std::function<void()> call, double seconds) {
  calls_.push_back({Ref<Component>(owner), std::move(call), Time::time + seconds, nextOrder_++});
}

void Scheduler::RunDueCalls() {
  dueNow_.clear();
  auto due = [](const Call& c) { return Time::time >= c.due - kClockTolerance; };
  // Calls not yet due stay in calls_ and the due ones move to dueNow_. A callback that schedules
  // another call thus adds to a list that is not being walked, and the new call waits for the next
  // RunDueCalls.
  auto split = std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return !due(c); });
  dueNow_.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
  calls_.erase(split, calls_.end());
  std::stable_sort(dueNow_.begin(), dueNow_.end(),
                   [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& call : dueNow_)
    if (call.owner) call.call();
  dueNow_.clear();
}

void Scheduler::ResumeRoutines() {
  // Routines started while we walk are appended and wait for their own first resume.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& running = routines_[i];
    if (running.stopped || !running.owner || running.root.promise().done) continue;
    if (running.root.promise().leaf->wait.IsOver()) Step(i);
  }
  Collect();
}

void Scheduler::Collect() {
  if (running_ > 0) return;
  std::erase_if(routines_, [](Running& r) {
    const bool over = r.stopped || !r.owner || r.root.promise().done;
    if (over) r.root.destroy();
    return over;
  });
}

void Scheduler::Clear() {
  for (auto& running : routines_) running.root.destroy();
  routines_.clear();
  calls_.clear();
}

}  // namespace engine
