/*
 * Builds convex outlines and tests points against them. Each factory goes through the one
 * constructor, which settles the winding, so Contains can read a negative cross product as outside
 * an edge. Convexity itself is not checked and is up to the caller of ConvexPolygon.
 */
#include "engine/render/MaskShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// An ellipse mask is cut as a polygon that strays at most this far (in pixels) inside the true
// curve: a quarter pixel cannot be seen, and fewer corners make every cut cheaper.
constexpr float kCurveTolerancePixels = 0.25f;

// Shoelace sum, with j trailing i by one corner and starting at the last. The square (0,0), (2,0),
// (2,2), (0,2) gives +4, and the reverse order -4.
float SignedArea(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return area * 0.5f;
}

}  // namespace

MaskShape::MaskShape(std::vector<Vector2> outline) : outline_(std::move(outline)) {
  if (outline_.size() >= 3 && SignedArea(outline_) < 0) std::reverse(outline_.begin(), outline_.end());
}

MaskShape MaskShape::Rectangle(const ScreenRect& rect) {
  return MaskShape({{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}});
}

MaskShape MaskShape::Ellipse(const ScreenRect& bounds) {
  const float rx = bounds.width * 0.5f, ry = bounds.height * 0.5f;
  const double radius = std::max({rx, ry, 1.0f});
  // A chord spanning this angle lies at most the tolerance inside the circle. Radius 100 gives
  // about 0.141 radians, so 45 corners; radius 1 would give 5, raised to 16.
  const double step = 2 * std::acos(std::max(0.0, 1 - kCurveTolerancePixels / radius));
  const int corners = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi / step)), 16, 256);
  std::vector<Vector2> outline;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    outline.push_back({bounds.centerX() + rx * static_cast<float>(std::cos(angle)),
                       bounds.centerY() + ry * static_cast<float>(std::sin(angle))});
  }
  return MaskShape(std::move(outline));
}

MaskShape MaskShape::ConvexPolygon(std::vector<Vector2> corners) { return MaskShape(std::move(corners)); }

bool MaskShape::Contains(float x, float y) const {
  if (outline_.size() < 3) return false;
  for (size_t i = 0; i < outline_.size(); ++i) {
    const Vector2& a = outline_[i];
    const Vector2& b = outline_[(i + 1) % outline_.size()];
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
  }
  return true;
}

}  // namespace engine
