#pragma once

#include <functional>

namespace game {

// Drives the frames of a run, headless or windowed alike, and ends the run once the game has
// asked to quit (after the quit notices) or a script quits.
class FrameLoop {
 public:
  // `frame` plays one frame: the fixed step headless, one window frame otherwise.
  explicit FrameLoop(std::function<void()> frame) : frame_(std::move(frame)) {}

  void Step();
  // Frames until `seconds` of Time::realtimeSinceStartup have passed or the run ended.
  void RunFor(double seconds);
  // Frames until `done` holds (asked before every frame), `timeout` seconds have passed or the
  // run ended; whether it held.
  bool RunUntil(const std::function<bool()>& done, double timeout);
  // Quits now: the quit notices, then the run ends.
  void Quit();
  bool ended() const { return ended_; }

 private:
  std::function<void()> frame_;
  bool ended_ = false;
};

}  // namespace game
