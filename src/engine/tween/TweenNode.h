#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/PunchCurve.h"
#include "engine/tween/Tween.h"

namespace engine {

// One pooled slot of the tween storage: a tween of a value, a punch, or a sequence.
struct TweenNode {
  enum class Kind : uint8_t { Value, Punch, Sequence };
  // How a tween reads and writes its target's property; values of one number use x.
  using Read = Vector3 (*)(Component& target);
  using Write = void (*)(Component& target, const Vector3& value);
  static constexpr uint32_t kNone = UINT32_MAX;

  // What every frame reads comes first, so a running tween touches as few cache lines as it can.
  uint32_t generation = 0;  // bumped when the slot is freed, so old handles go stale
  bool inUse = false;
  bool started = false;
  bool unscaled = false;
  Kind kind = Kind::Value;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  uint32_t parent = kNone;
  Ref<Component> target;
  Write write = nullptr;
  double elapsed = 0;   // a root: time played in all; a child: its local time last applied
  double duration = 0;  // one pass; for a sequence, filled in from its children when it starts
  double rate = 0;      // 1 / duration, so a frame multiplies instead of dividing
  Vector3 start;        // read from the target at the first update
  Vector3 end;          // the value reached (a punch ends where it started)

  int punchSegment = 0;  // the segment the punch last played
  PunchCurve punch{{}, 0, 0, 0};
  double offset = 0;    // a child: where it starts on its sequence's timeline
  double timeline = 0;  // a sequence: the timeline position last applied
  long pass = 0;        // a sequence: the pass last applied
  uint32_t firstChild = kNone, lastChild = kNone;
  uint32_t next = kNone, prev = kNone;
  Read read = nullptr;
  std::function<void()> onComplete;

  // All passes; only meaningful for a finite number of loops.
  double TotalDuration() const { return duration * loops; }
  void SetDuration(double seconds) {
    duration = seconds > 0 ? seconds : 0;
    rate = duration > 0 ? 1 / duration : 0;
  }
};

}  // namespace engine
