#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A rectangle in a RectTransform's own units, y up: (x, y) is its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The left and bottom edges belong to the rectangle, the right and top ones to its neighbours,
  // so a point on a shared edge falls in exactly one of two adjacent rectangles.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
