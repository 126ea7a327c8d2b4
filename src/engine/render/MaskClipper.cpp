#include "engine/render/MaskClipper.h"

#include <algorithm>

#include "engine/render/MeshSeams.h"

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

// Splits a convex polygon by the line through a mask edge into its inner and outer parts
// (either may come out empty). A polygon wholly on one side is passed on untouched.
void Split(Polygon&& polygon, const Vector2& a, const Vector2& b, Polygon& inner, Polygon& outer) {
  inner.clear();
  outer.clear();
  bool anyInner = false, anyOuter = false;
  for (const Vertex& v : polygon) {
    const float side = Side(a, b, v);
    anyInner = anyInner || side > 0;
    anyOuter = anyOuter || side < 0;
  }
  if (!anyOuter || !anyInner) {
    (anyOuter ? outer : inner) = std::move(polygon);
    return;
  }
  for (size_t i = 0; i < polygon.size(); ++i) {
    const size_t next = (i + 1) % polygon.size();
    const float from = Side(a, b, polygon[i]), to = Side(a, b, polygon[next]);
    if (from >= 0) inner.push_back(polygon[i]);
    if (from <= 0) outer.push_back(polygon[i]);
    if ((from > 0 && to < 0) || (from < 0 && to > 0)) {
      const Vertex cut = Lerp(polygon[i], polygon[next], from / (from - to));
      inner.push_back(cut);
      outer.push_back(cut);
    }
  }
  if (inner.size() < 3) inner.clear();
  if (outer.size() < 3) outer.clear();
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
    Polygon inner, outer;
    if (!AllInside(mask, piece))
      for (size_t i = 0; i < edges.size() && !piece.empty(); ++i) {
        Split(std::move(piece), edges[i], edges[(i + 1) % edges.size()], inner, outer);
        std::swap(piece, inner);
      }
    out.AddConvexPolygon(piece);
  });
  return out;
}

// What lies outside a convex mask is cut into disjoint convex pieces: the part beyond the first
// edge, then of the rest the part beyond the second edge, and so on. A piece's cut side then
// holds corners of the pieces cut after it, so the seams are closed before the mesh is drawn.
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
    Polygon inner, outer;
    for (size_t i = 0; i < edges.size() && !rest.empty(); ++i) {
      Split(std::move(rest), edges[i], edges[(i + 1) % edges.size()], inner, outer);
      out.AddConvexPolygon(outer);
      std::swap(rest, inner);
    }
  });
  MeshSeams::Close(out);
  return out;
}

}  // namespace engine
