#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// Cuts a simple polygon (convex or not, either winding) into triangles by ear clipping.
// Authored polygons have a handful of corners, so the quadratic cost never matters.
class Triangulator {
 public:
  // Index triples into `polygon`; empty for fewer than three corners or a degenerate polygon.
  static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);
};

}  // namespace engine
