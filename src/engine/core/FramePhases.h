#pragma once

#include <deque>
#include <functional>

namespace engine {

// The frame steps that belong to engine services outside the core (input, tweens, drawing).
// Services register here so that the frame loop runs them at their place in the frame.
enum class FramePhase { Platform, UiEvents, Tweens, Render, Count };

class FramePhases {
 public:
  using Hook = std::function<void()>;
  static int Add(FramePhase phase, Hook hook);
  static void Remove(int id);
  static void Run(FramePhase phase);
  static void Clear();

 private:
  struct Entry {
    int id;
    FramePhase phase;
    Hook hook;
    bool removed = false;
  };
  struct State {
    // A deque keeps a running hook where it is while others are added behind it.
    std::deque<Entry> entries;
    int running = 0;
  };
  static State& state();
  static void Compact();
};

}  // namespace engine
