#include "main/FrameLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/time/Time.h"

namespace game {

using engine::Time;

void FrameLoop::Step() {
  if (ended_) return;
  frame_();
  if (engine::Application::quitRequested()) {
    engine::Player::FinishQuit();
    ended_ = true;
  }
}

void FrameLoop::RunFor(double seconds) {
  const double end = Time::realtimeSinceStartup + seconds;
  while (!ended_ && Time::realtimeSinceStartup < end - engine::kClockTolerance) Step();
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, double timeout) {
  const double end = Time::realtimeSinceStartup + timeout;
  while (!done()) {
    if (ended_ || Time::realtimeSinceStartup >= end - engine::kClockTolerance) return false;
    Step();
  }
  return true;
}

void FrameLoop::Quit() {
  if (ended_) return;
  engine::Application::Quit();
  engine::Player::FinishQuit();
  ended_ = true;
}

}  // namespace game
