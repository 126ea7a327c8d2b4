#include "engine/render/Mesh.h"

namespace engine {

namespace {

bool IsUprightRectangle(const std::vector<Vertex>& c) {
  return c.size() == 4 && ((c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
                           (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y));
}

}  // namespace

// SDL's software renderer walks the whole bounding box of every triangle, so the triangles
// zig-zag down from the top corner and each covers one thin band of the polygon; a fan from one
// corner would give long thin triangles with large boxes and cost many times the polygon's area.
// An upright rectangle stays two triangles split on its diagonal, which SDL draws as one copy.
void Mesh::AddConvexPolygon(const std::vector<Vertex>& corners) {
  const int n = static_cast<int>(corners.size());
  if (n < 3) return;
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  if (IsUprightRectangle(corners)) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return;
  }
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (corners[i].y < corners[top].y) top = i;
  int left = (top + 1) % n, right = (top + n - 1) % n;
  indices.insert(indices.end(), {first + top, first + left, first + right});
  for (int made = 1; made < n - 2; ++made) {
    const int nextLeft = (left + 1) % n, nextRight = (right + n - 1) % n;
    if (corners[nextLeft].y <= corners[nextRight].y) {
      indices.insert(indices.end(), {first + left, first + nextLeft, first + right});
      left = nextLeft;
    } else {
      indices.insert(indices.end(), {first + right, first + left, first + nextRight});
      right = nextRight;
    }
  }
}

void Mesh::Append(const Mesh& other) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int index : other.indices) indices.push_back(first + index);
}

void Mesh::AddQuad(float x0, float y0, float x1, float y1, Color color, float u0, float v0, float u1, float v1) {
  AddConvexPolygon({{x0, y0, color, u0, v0}, {x1, y0, color, u1, v0}, {x1, y1, color, u1, v1}, {x0, y1, color, u0, v1}});
}

}  // namespace engine
