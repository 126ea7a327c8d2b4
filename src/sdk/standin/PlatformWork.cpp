/*
 * Holds delayed jobs in a list and runs the due ones once per platform step, through a hook added
 * with the first job. `step` numbers these passes and stamps each job, and jobs due together run
 * by due time, then in the order they were posted.
 */
#include "sdk/standin/PlatformWork.h"

#include <algorithm>

#include "engine/core/FramePhases.h"
#include "engine/time/Time.h"

namespace sdk {

PlatformWork::State& PlatformWork::state() {
  static State state;
  return state;
}

void PlatformWork::After(double realSeconds, std::function<void()> work) {
  State& s = state();
  if (!s.hook) s.hook = engine::FramePhases::Add(engine::FramePhase::Platform, [] { RunDue(); });
  s.jobs.push_back({engine::Time::realtimeSinceStartup + realSeconds, s.step, s.nextOrder++, std::move(work)});
}

size_t PlatformWork::Pending() { return state().jobs.size(); }

void PlatformWork::Reset() {
  State& s = state();
  if (s.hook) engine::FramePhases::Remove(s.hook);
  s = State{};
}

void PlatformWork::RunDue() {
  State& s = state();
  const long step = ++s.step;
  auto isDue = [step](const Job& job) {
    // A job posted during or after pass 7 carries 7, so pass 8 is the first that can run it, even
    // with no delay.
    return job.postedAt < step && engine::Time::realtimeSinceStartup >= job.due - engine::kClockTolerance;
  };
  auto split = std::stable_partition(s.jobs.begin(), s.jobs.end(), [&](const Job& job) { return !isDue(job); });
  // Due jobs leave the shared list before any runs, because a job may post more work and grow that
  // list.
  std::vector<Job> due(std::make_move_iterator(split), std::make_move_iterator(s.jobs.end()));
  s.jobs.erase(split, s.jobs.end());
  std::stable_sort(due.begin(), due.end(), [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Work posted while these run waits for the next step.
  for (Job& job : due) job.work();
}

}  // namespace sdk
