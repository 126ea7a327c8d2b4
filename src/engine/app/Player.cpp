/*
 * Drives one game frame as a fixed sequence of clock, queue, phase and engine calls. A frame may
 * stop after its Starts while a loaded scene is readied; later calls then run only the platform
 * step until the rest can play.
 */
#include "engine/app/Player.h"

#include "engine/app/Application.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhases.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

void Player::Frame(double step) {
  if (Graphics::HoldsFirstFrame()) {
    PlatformStep(step);
    // Starts have already run for this frame, so once readying ends control falls through to
    // RestOfFrame without repeating them.
    if (Graphics::ReadyLoadedScene()) return;
  } else {
    StartOfFrame(step);
    if (Graphics::StartReadying()) return;
  }
  RestOfFrame();
}

void Player::StartOfFrame(double step) {
  Time::Advance(step);
  MainThreadQueue::Deliver();
  FramePhases::Run(FramePhase::Platform);
  Engine::Instance().RunStarts();
}

void Player::RestOfFrame() {
  Engine& engine = Engine::Instance();
  Scheduler& scheduler = Scheduler::Instance();
  FramePhases::Run(FramePhase::UiEvents);
  engine.RunUpdates();
  scheduler.RunDueCalls();
  scheduler.ResumeRoutines();
  FramePhases::Run(FramePhase::Tweens);
  engine.RunLateUpdates();
  FramePhases::Run(FramePhase::Render);
  engine.RunDeferredDestroys();
  engine.ReleaseDestroyed();
  SceneManager::CompletePendingLoads();
  engine.ReleaseDestroyed();
}

void Player::HeldFrame(double step) {
  // Set by hand because Time::Advance is skipped here.
  Time::unscaledDeltaTime = step;
  PlatformStep(step);
  FramePhases::Run(FramePhase::Render);
}

void Player::PlatformStep(double step) {
  Time::realtimeSinceStartup += step;
  MainThreadQueue::Deliver();
  FramePhases::Run(FramePhase::Platform);
}

void Player::FinishQuit() {
  Engine::Instance().BroadcastApplicationQuit();
  Application::isPlaying = false;
}

void Player::RunFor(double seconds, double step) {
  const double end = Time::realtimeSinceStartup + seconds;
  // The tolerance absorbs rounding: from zero, ten steps of 0.1 sum to just under 1.0, which would
  // otherwise cost an eleventh frame.
  while (Time::realtimeSinceStartup < end - kClockTolerance && !Application::quitRequested()) {
    if (framesHeld)
      HeldFrame(step);
    else
      Frame(step);
  }
}

}  // namespace engine
