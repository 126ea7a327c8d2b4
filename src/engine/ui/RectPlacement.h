#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Where a UI rectangle lands in the render target: the rectangle in its own units and the map
// from those units to target pixels (origin at the top-left, y down, as the Renderer draws).
struct RectPlacement {
  Rect rect;
  Affine2D localToTarget;

  Vector2 ToTarget(Vector2 local) const;
  // Bottom-left, bottom-right, top-right, top-left in the rectangle's own units.
  std::array<Vector2, 4> TargetCorners() const;
  // The smallest target rectangle holding the corners.
  ScreenRect TargetBounds() const;
  // The rectangle's width and height in target pixels, along its own sides.
  Vector2 TargetSize() const;
  // Whether the rectangle stays axis-aligned on the target (no rotation).
  bool IsAxisAligned() const;
  bool ContainsTarget(Vector2 target) const;
  // The placement of a child's rectangle inside this one.
  RectPlacement Child(const RectTransform& child) const;
};

// Screen points (origin at the bottom-left, y up) and target pixels (origin at the top-left,
// y down) of a screen Screen::height pixels high.
Vector2 ScreenToTarget(Vector2 screen);
Vector2 TargetToScreen(Vector2 target);

}  // namespace engine
