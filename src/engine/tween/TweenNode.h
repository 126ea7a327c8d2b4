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

  uint32_t generation = 0;  // bumped when the slot is freed, so old handles go stale
  bool inUse = false;
  Kind kind = Kind::Value;
  Ref<Component> target;
  Read read = nullptr;
  Write write = nullptr;
  Vector3 start;  // read from the target at the first update
  Vector3 end;    // the value reached (a punch ends where it started)
  PunchCurve punch{{}, 0, 0, 0};
  double duration = 0;  // one pass; for a sequence, filled in from its children when it starts
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool started = false;
  std::function<void()> onComplete;

  double elapsed = 0;   // a root: time played in all; a child: its local time last applied
  double offset = 0;    // a child: where it starts on its sequence's timeline
  double timeline = 0;  // a sequence: the timeline position last applied
  uint32_t parent = kNone;
  uint32_t firstChild = kNone, lastChild = kNone;
  uint32_t next = kNone, prev = kNone;

  // All passes; only meaningful for a finite number of loops.
  double TotalDuration() const { return duration * loops; }
};

}  // namespace engine
