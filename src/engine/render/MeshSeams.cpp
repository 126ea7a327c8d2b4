#include "engine/render/MeshSeams.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A corner this close to a side (in target pixels) is on it: cuts made in floating point land a
// few thousandths of a pixel off the line they were cut along.
constexpr float kOnSide = 0.01f;

struct OnSide {
  float along;  // 0 at the side's start, 1 at its end
  Vertex corner;
};

// The mesh's corners, by x, so those near a side are found without looking at every one.
class CornersByX {
 public:
  explicit CornersByX(const Mesh& mesh) : corners_(mesh.vertices) {
    std::sort(corners_.begin(), corners_.end(), [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
  }

  // The corners strictly inside the side from `a` to `b`, in order from `a`, each with the
  // colour and texture coordinates the side has there.
  std::vector<OnSide> Inside(const Vertex& a, const Vertex& b) const {
    std::vector<OnSide> found;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    if (length <= 2 * kOnSide) return found;
    const float top = std::min(a.y, b.y) - kOnSide, bottom = std::max(a.y, b.y) + kOnSide;
    auto from = std::lower_bound(corners_.begin(), corners_.end(), std::min(a.x, b.x) - kOnSide,
                                 [](const Vertex& v, float x) { return v.x < x; });
    for (auto it = from; it != corners_.end() && it->x <= std::max(a.x, b.x) + kOnSide; ++it) {
      if (it->y < top || it->y > bottom) continue;
      const float offset = std::abs(dx * (it->y - a.y) - dy * (it->x - a.x)) / length;
      const float along = (dx * (it->x - a.x) + dy * (it->y - a.y)) / (length * length);
      if (offset > kOnSide || along * length <= kOnSide || (1 - along) * length <= kOnSide) continue;
      found.push_back({along, Between(a, b, along, *it)});
    }
    std::sort(found.begin(), found.end(), [](const OnSide& p, const OnSide& q) { return p.along < q.along; });
    auto same = [length](const OnSide& p, const OnSide& q) { return (q.along - p.along) * length <= kOnSide; };
    found.erase(std::unique(found.begin(), found.end(), same), found.end());
    return found;
  }

 private:
  // The neighbour's corner exactly where it is, with this side's colour and texture there.
  static Vertex Between(const Vertex& a, const Vertex& b, float t, const Vertex& at) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {at.x, at.y,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            mix(a.u, b.u), mix(a.v, b.v)};
  }

  std::vector<Vertex> corners_;
};

}  // namespace

void MeshSeams::Close(Mesh& mesh) {
  const CornersByX corners(mesh);
  Mesh closed;
  std::vector<Vertex> outline;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    outline.clear();
    for (size_t side = 0; side < 3; ++side) {
      const Vertex& from = mesh.vertices[mesh.indices[i + side]];
      const Vertex& to = mesh.vertices[mesh.indices[i + (side + 1) % 3]];
      outline.push_back(from);
      for (const OnSide& on : corners.Inside(from, to)) outline.push_back(on.corner);
    }
    // A triangle with corners on its sides is still convex (they lie on its edges).
    closed.AddConvexPolygon(outline);
  }
  mesh = std::move(closed);
}

}  // namespace engine
