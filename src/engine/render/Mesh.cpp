#include "engine/render/Mesh.h"

namespace engine {

void Mesh::AddConvexPolygon(const std::vector<Vertex>& corners) {
  if (corners.size() < 3) return;
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
    indices.push_back(first);
    indices.push_back(first + i);
    indices.push_back(first + i + 1);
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
