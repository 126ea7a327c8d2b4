#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace sdk {

// Work of the SDK stand-ins that completes later: a load that takes its latency, the start-up,
// an event for the game. It runs on the main thread in the frame's platform step (held frames
// included) once its real-time delay has passed, and never in the frame that asked for it, so
// no callback ever runs inside the call that caused it.
class PlatformWork {
 public:
  static void After(double realSeconds, std::function<void()> work);
  static void NextFrame(std::function<void()> work) { After(0, std::move(work)); }
  static size_t Pending();
  // Forgets all waiting work (a fresh run, a test).
  static void Reset();

 private:
  struct Job {
    double due;
    long postedAt;  // the platform step that was running or last ran when it was posted
    long order;
    std::function<void()> work;
  };
  struct State {
    std::vector<Job> jobs;
    int hook = 0;
    long step = 0;
    long nextOrder = 0;
  };
  static State& state();
  static void RunDue();
};

}  // namespace sdk
