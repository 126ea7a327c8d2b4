#pragma once

#include "engine/time/Routine.h"

namespace game {

// Waits on the unscaled real-time clock, so fades go on while game time is paused or scaled.
class MyCoroutine {
 public:
  // A time of 0 or less ends at once, without waiting a frame.
  static engine::Routine WaitForRealSeconds(float time);
};

}  // namespace game
