#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Where text sits in its rectangle, and where a layout group puts its children.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as fractions of the free space: x from the left edge (0, 0.5, 1), y from the top
// edge (0 upper, 0.5 middle, 1 lower).
constexpr Vector2 AnchorFractions(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
