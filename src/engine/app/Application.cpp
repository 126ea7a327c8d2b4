/*
 * Answers reachability from the override when one is set, otherwise from the probe, and defers
 * pause notices through the main-thread queue.
 */
#include "engine/app/Application.h"

#include "engine/app/MainThreadQueue.h"
#include "engine/app/NetworkProbe.h"
#include "engine/core/Engine.h"

namespace engine {

NetworkReachability Application::internetReachability() {
  if (override_) return *override_;
  return NetworkProbe::Probe();
}

void Application::NotifyPause(bool paused) {
  // Captures by value because the lambda runs after this call returns.
  MainThreadQueue::Post([paused] { Engine::Instance().BroadcastApplicationPause(paused); });
}

void Application::Reset() {
  quitRequested_ = false;
  override_.reset();
  targetFrameRate = -1;
  isPlaying = false;
}

}  // namespace engine
