#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

// One thing a pointer did, queued for the frame's UI step. Positions are screen points.
struct PointerInput {
  enum class Kind { Press, Move, Release, Drop };

  Kind kind = Kind::Press;
  int64_t pointerId = 0;
  Vector2 position;
  Ref<GameObject> dragged;  // Drop only: what is let go there, or none

  // The mouse's left button and every finger, in screen points; nothing for other events.
  // The mouse events the platform makes up from touches are left out: the fingers count.
  static std::optional<PointerInput> FromSdl(const SDL_Event& event);
};

}  // namespace engine
