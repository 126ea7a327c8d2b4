#pragma once

#include <functional>

namespace game {

// The frames of a run, headless or windowed alike, played one at a time by whoever drives the
// run (the script runner, called once per frame); ends the run once the game has asked to quit
// (after the quit notices) or a script quits.
class FrameLoop {
 public:
  // `frame` plays one frame: the fixed step headless, one window frame otherwise.
  explicit FrameLoop(std::function<void()> frame) : frame_(std::move(frame)) {}

  // One frame, unless the run has ended.
  void Step();
  // Quits now: the quit notices, then the run ends.
  void Quit();
  bool ended() const { return ended_; }
  // Whether the run's clock (Time::realtimeSinceStartup) has reached `time`, within the
  // engine's clock tolerance.
  static bool Reached(double time);

 private:
  std::function<void()> frame_;
  bool ended_ = false;
};

}  // namespace game
