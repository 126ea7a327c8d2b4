/*
 * Plays frames until the game asks to quit or a script calls Quit; after either, `ended_` turns
 * further Step and Quit calls into no-ops.
 */
#include "main/FrameLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/time/Time.h"

namespace game {

void FrameLoop::Step() {
  if (ended_) return;
  frame_();
  if (engine::Application::quitRequested()) {
    engine::Player::FinishQuit();
    ended_ = true;
  }
}

void FrameLoop::Quit() {
  if (ended_) return;
  engine::Application::Quit();
  engine::Player::FinishQuit();
  ended_ = true;
}

bool FrameLoop::Reached(double time) {
  return engine::Time::realtimeSinceStartup >= time - engine::kClockTolerance;
}

}  // namespace game
