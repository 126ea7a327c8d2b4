#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

// Runs the timed routines and scheduled calls of every component. Routines stop when their
// component is deactivated or destroyed; scheduled calls only when it is destroyed.
class Scheduler {
 public:
  static Scheduler& Instance();

  // Runs the routine at once up to its first wait.
  void Start(Component* owner, Routine routine);
  void StopAll(const Component* owner);
  void Schedule(Component* owner, std::function<void()> call, double seconds);

  void RunDueCalls();  // frame step 6
  void ResumeRoutines();  // frame step 7
  // Frees the frames of finished and stopped routines; never while one is running.
  void Collect();
  void Clear();

  size_t RoutineCount() const { return routines_.size(); }

 private:
  struct Running {
    Ref<Component> owner;
    Routine::Handle root;
    bool stopped = false;
  };
  struct Call {
    Ref<Component> owner;
    std::function<void()> call;
    double due;
    long order;
  };
  void Step(size_t index);

  std::vector<Running> routines_;
  std::vector<Call> calls_;
  std::vector<Call> dueNow_;
  long nextOrder_ = 0;
  int running_ = 0;
};

}  // namespace engine
