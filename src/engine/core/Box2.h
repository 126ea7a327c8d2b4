#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned box grown point by point, in a space with y up; empty until it holds a point.
struct Box2 {
  Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

  constexpr bool empty() const { return min.x > max.x; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  void Add(Vector2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  void Add(const Box2& other) {
    if (other.empty()) return;
    Add(other.min);
    Add(other.max);
  }
};

}  // namespace engine
