#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// One corner of a triangle: position (target pixels for the Renderer, world units for a
// RenderContext), colour multiplied into the texture, and texture coordinates in 0..1.
struct Vertex {
  float x = 0, y = 0;
  Color color;
  float u = 0, v = 0;
};

// A triangle list: every three indices make one triangle. Shapes, sprites, masks and UI
// graphics all end up as meshes, so clipping and drawing have one input type.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Appends a convex polygon (corners in order, either winding) as a triangle fan.
  void AddConvexPolygon(const std::vector<Vertex>& corners);
  // Appends another mesh's triangles.
  void Append(const Mesh& other);
  // Appends an axis-aligned quad with texture coordinates (u0, v0) top-left to (u1, v1) bottom-right.
  void AddQuad(float x0, float y0, float x1, float y1, Color color, float u0 = 0, float v0 = 0, float u1 = 1,
               float v1 = 1);
};

}  // namespace engine
