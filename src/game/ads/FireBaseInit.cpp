/*
 * Starts the analytics dependency check as a routine on Awake and reports its result by event or
 * log, and flushes waiting events on pause and on quit.
 */
#include "game/ads/FireBaseInit.h"

#include "engine/core/Debug.h"
#include "sdk/analytics/Analytics.h"

namespace game {

void FireBaseInit::Awake() { StartCoroutine(CheckDependencies()); }

void FireBaseInit::OnApplicationPause(bool paused) {
  if (paused) sdk::Analytics::Flush();
}

void FireBaseInit::OnApplicationQuit() { sdk::Analytics::Flush(); }

engine::Routine FireBaseInit::CheckDependencies() {
  const auto task = sdk::Analytics::CheckAndFixDependenciesAsync();
  // A named predicate: a lambda made inside the co_await expression is not safe with our compiler.
  std::function<bool()> completed = [task] { return task->IsCompleted(); };
  co_await engine::WaitUntil(completed);
  const sdk::DependencyStatus status = task->Result();
  const std::string name = sdk::DependencyStatuses::Name(status);
  if (status == sdk::DependencyStatus::Available) {
    engine::Debug::Log("Firebase: " + name + " :)");
    // Only the status Available gets here; any other logs an error and raises nothing, so a
    // listener must also cope with the event never coming.
    onFirebaseInitialized.Invoke();
  } else {
    engine::Debug::LogError("Could not resolve all Firebase dependencies: " + name);
  }
}

}  // namespace game
