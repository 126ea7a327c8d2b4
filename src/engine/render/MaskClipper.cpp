#include "engine/render/MaskClipper.h"

#include <algorithm>

namespace engine {

namespace {

using Polygon = std::vector<Vertex>;

struct Bounds {
  float xMin, yMin, xMax, yMax;
};

Bounds BoundsOf(const std::vector<Vector2>& outline) {
  Bounds b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const Vector2& p : outline) {
    b.xMin = std::min(b.xMin, p.x), b.yMin = std::min(b.yMin, p.y);
    b.xMax = std::max(b.xMax, p.x), b.yMax = std::max(b.yMax, p.y);
  }
  return b;
}

bool Disjoint(const Bounds& mask, const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::max({a.x, b.x, c.x}) <= mask.xMin || std::min({a.x, b.x, c.x}) >= mask.xMax ||
         std::max({a.y, b.y, c.y}) <= mask.yMin || std::min({a.y, b.y, c.y}) >= mask.yMax;
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  auto mix = [t](float from, float to) { return from + (to - from) * t; };
  return {mix(a.x, b.x), mix(a.y, b.y),
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          mix(a.u, b.u), mix(a.v, b.v)};
}

// Positive on the inner side of the mask edge from `a` to `b`.
float Side(const Vector2& a, const Vector2& b, const Vertex& v) { return (b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x); }

// The part of a convex polygon on one side of the line through a mask edge.
Polygon Cut(const Polygon& polygon, const Vector2& a, const Vector2& b, bool keepInner) {
  Polygon kept;
  const float sign = keepInner ? 1.0f : -1.0f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float sFrom = sign * Side(a, b, from), sTo = sign * Side(a, b, to);
    if (sFrom >= 0) kept.push_back(from);
    if ((sFrom > 0 && sTo < 0) || (sFrom < 0 && sTo > 0)) kept.push_back(Lerp(from, to, sFrom / (sFrom - sTo)));
  }
  return kept.size() >= 3 ? kept : Polygon{};
}

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    visit(Polygon{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]], mesh.vertices[mesh.indices[i + 2]]});
}

bool AllInside(const MaskShape& mask, const Polygon& triangle) {
  return std::all_of(triangle.begin(), triangle.end(), [&](const Vertex& v) { return mask.Contains(v.x, v.y); });
}

}  // namespace

Mesh MaskClipper::Inside(const Mesh& mesh, const MaskShape& mask) {
  Mesh out;
  const std::vector<Vector2>& edges = mask.outline();
  if (edges.size() < 3) return out;
  const Bounds bounds = BoundsOf(edges);
  ForEachTriangle(mesh, [&](Polygon piece) {
    if (Disjoint(bounds, piece[0], piece[1], piece[2])) return;
    if (!AllInside(mask, piece))
      for (size_t i = 0; i < edges.size() && !piece.empty(); ++i)
        piece = Cut(piece, edges[i], edges[(i + 1) % edges.size()], true);
    out.AddConvexPolygon(piece);
  });
  return out;
}

// What lies outside a convex mask is cut into disjoint convex pieces: the part beyond the first
// edge, then of the rest the part beyond the second edge, and so on.
Mesh MaskClipper::Outside(const Mesh& mesh, const MaskShape& mask) {
  Mesh out;
  const std::vector<Vector2>& edges = mask.outline();
  if (edges.size() < 3) return mesh;
  const Bounds bounds = BoundsOf(edges);
  ForEachTriangle(mesh, [&](Polygon rest) {
    if (Disjoint(bounds, rest[0], rest[1], rest[2])) {
      out.AddConvexPolygon(rest);
      return;
    }
    if (AllInside(mask, rest)) return;
    for (size_t i = 0; i < edges.size() && !rest.empty(); ++i) {
      const Vector2& a = edges[i];
      const Vector2& b = edges[(i + 1) % edges.size()];
      out.AddConvexPolygon(Cut(rest, a, b, false));
      rest = Cut(rest, a, b, true);
    }
  });
  return out;
}

}  // namespace engine
