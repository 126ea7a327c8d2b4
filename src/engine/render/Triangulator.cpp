/*
 * Triangulates a polygon by walking a ring of corner indices counter-clockwise, cutting off one
 * ear at a time until three corners remain. The output indexes the caller's polygon, whose points
 * are neither moved nor copied.
 */
#include "engine/render/Triangulator.h"

#include <cstddef>

namespace engine {

namespace {

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return area * 0.5f;
}

// Points on an edge count as inside, given a counter-clockwise triangle.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// An ear of a counter-clockwise polygon: a convex corner whose triangle holds no other corner.
bool IsEar(const std::vector<Vector2>& polygon, const std::vector<int>& ring, size_t at) {
  const size_t n = ring.size();
  const Vector2& a = polygon[ring[(at + n - 1) % n]];
  const Vector2& b = polygon[ring[at]];
  const Vector2& c = polygon[ring[(at + 1) % n]];
  if (Cross(a, b, c) <= 0) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == at || k == (at + 1) % n || k == (at + n - 1) % n) continue;
    const Vector2& p = polygon[ring[k]];
    // A corner repeated at the same position would otherwise count as inside and block the ear.
    if (p == a || p == b || p == c) continue;
    if (InTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> Triangulator::Triangulate(const std::vector<Vector2>& polygon) {
  std::vector<int> triangles;
  if (polygon.size() < 3) return triangles;
  const float area = SignedArea(polygon);
  if (area == 0) return triangles;
  std::vector<int> ring(polygon.size());
  // A clockwise polygon has negative area and is walked backwards: four corners give 3, 2, 1, 0.
  // IsEar relies on this order.
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(area > 0 ? i : ring.size() - 1 - i);
  while (ring.size() > 3) {
    size_t ear = 0;
    while (ear < ring.size() && !IsEar(polygon, ring, ear)) ++ear;
    // A self-touching polygon may have no clean ear left; cutting any corner still covers it.
    if (ear == ring.size()) ear = 0;
    const size_t n = ring.size();
    triangles.insert(triangles.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  return triangles;
}

}  // namespace engine
