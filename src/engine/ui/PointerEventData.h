#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

// What a pointer handler is told: which pointer, where it is, and what it pressed or drags.
// Positions are screen points (pixels, origin at the bottom-left).
struct PointerEventData {
  // The mouse is -1; each finger has the number the platform gives it.
  static constexpr int64_t kMouse = -1;

  int64_t pointerId = kMouse;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;                 // movement since this pointer's previous event
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object being dragged, or none
  bool dragging = false;
};

}  // namespace engine
