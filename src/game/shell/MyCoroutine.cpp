/*
 * Waits by comparing the real-time clock once a frame, so a wait ends on a frame boundary.
 */
#include "game/shell/MyCoroutine.h"

#include "engine/time/Time.h"

namespace game {

engine::Routine MyCoroutine::WaitForRealSeconds(float time) {
  const double start = engine::Time::realtimeSinceStartup;
  while (engine::Time::realtimeSinceStartup < start + time - engine::kClockTolerance) co_await engine::NextFrame();
}

}  // namespace game
