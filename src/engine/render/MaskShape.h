#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/ScreenRect.h"

namespace engine {

// The shape of a UI mask in target pixels, kept as a convex outline (an ellipse becomes a
// polygon fine enough for its size), because cutting against a convex shape is exact and cheap.
class MaskShape {
 public:
  static MaskShape Rectangle(const ScreenRect& rect);
  static MaskShape Ellipse(const ScreenRect& bounds);
  // Corners of a convex polygon in order, either winding (a rotated rect, for instance).
  static MaskShape ConvexPolygon(std::vector<Vector2> corners);

  const std::vector<Vector2>& outline() const { return outline_; }
  // Points on the edge count as inside.
  bool Contains(float x, float y) const;

 private:
  explicit MaskShape(std::vector<Vector2> outline);
  std::vector<Vector2> outline_;  // counter-clockwise in target coordinates
};

}  // namespace engine
