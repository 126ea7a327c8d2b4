/*
 * Turns an image into one polygon. The visible outline is worked out in the rectangle's own units,
 * then each point is mapped to the target and given its texture coordinate. A simple or full image
 * keeps its four corners, a linear fill cuts the rectangle down from one edge, and a radial fill
 * follows the edge, taking in the corners it passes.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.h"

namespace engine {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

std::vector<Vector2> Corners(const Rect& rect) {
  return {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
}

// Where a ray from the rectangle's centre at that angle leaves the rectangle.
Vector2 EdgePoint(const Rect& rect, float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float halfWidth = rect.width * 0.5f, halfHeight = rect.height * 0.5f;
  // A ray almost parallel to a pair of edges gets INFINITY, so the other pair decides. In a 200 by
  // 100 rectangle at 45 degrees the sides are about 141 away and the top 71, so the ray leaves
  // through the top.
  const float toSide = std::abs(dx) > 1e-6f ? halfWidth / std::abs(dx) : INFINITY;
  const float toTopOrBottom = std::abs(dy) > 1e-6f ? halfHeight / std::abs(dy) : INFINITY;
  const float reach = std::min(toSide, toTopOrBottom);
  const Vector2 center = rect.center();
  return {center.x + dx * reach, center.y + dy * reach};
}

// An angle brought into [0, one turn).
float Wrap(float angle) {
  // fmod keeps the sign of the angle, so minus a quarter turn needs a whole turn added to become
  // three quarters.
  const float wrapped = std::fmod(angle, kTurn);
  return wrapped < 0 ? wrapped + kTurn : wrapped;
}

}  // namespace

void ImageMesh::Append(Mesh& mesh, const Image& image, const RectPlacement& placement, Color color) {
  const Rect& rect = placement.rect;
  // This also keeps the texture coordinates below from dividing by zero.
  if (rect.width <= 0 || rect.height <= 0) return;
  std::vector<Vertex> corners;
  for (const Vector2& local : VisibleOutline(image, rect)) {
    const Vector2 target = placement.ToTarget(local);
    // Texture rows run down from the top edge.
    corners.push_back({target.x, target.y, color, (local.x - rect.x) / rect.width, 1 - (local.y - rect.y) / rect.height});
  }
  mesh.AddConvexPolygon(corners);
}

std::vector<Vector2> ImageMesh::VisibleOutline(const Image& image, const Rect& rect) {
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.type == Image::Type::Simple || amount >= 1) return Corners(rect);
  if (amount <= 0) return {};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      return LinearOutline(rect, amount, true, image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right));
    case Image::FillMethod::Vertical:
      return LinearOutline(rect, amount, false, image.fillOrigin == static_cast<int>(Image::OriginVertical::Top));
    case Image::FillMethod::Radial360:
      return RadialOutline(rect, amount, image.fillOrigin, image.fillClockwise);
  }
  return {};
}

std::vector<Vector2> ImageMesh::LinearOutline(const Rect& rect, float amount, bool horizontal, bool fromFarEdge) {
  Rect part = rect;
  if (horizontal) {
    part.width = rect.width * amount;
    // Keeps the far edge in place: a quarter of a 200 wide rectangle at x 0 runs from 150 to 200.
    if (fromFarEdge) part.x = rect.xMax() - part.width;
  } else {
    part.height = rect.height * amount;
    if (fromFarEdge) part.y = rect.yMax() - part.height;
  }
  return Corners(part);
}

std::vector<Vector2> ImageMesh::RadialOutline(const Rect& rect, float amount, int origin, bool clockwise) {
  // Start angles of the origins bottom, right, top, left, counter-clockwise from the right.
  static constexpr float kStart[] = {-0.25f * kTurn, 0, 0.25f * kTurn, 0.5f * kTurn};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * kTurn;
  const float direction = clockwise ? -1.0f : 1.0f;

  // The corners the sweep passes, in the order it meets them.
  std::vector<std::pair<float, Vector2>> passed;
  const Vector2 center = rect.center();
  for (const Vector2& corner : Corners(rect)) {
    // Measured from the start in the direction of the sweep, so both directions sort upwards. In a
    // square filled clockwise from the bottom, the bottom-left corner comes at an eighth of a
    // turn.
    const float along = Wrap(direction * (std::atan2(corner.y - center.y, corner.x - center.x) - start));
    // A corner exactly at the end is left out, because the closing edge point already falls there.
    if (along > 0 && along < sweep) passed.push_back({along, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<Vector2> outline{center, EdgePoint(rect, start)};
  for (const auto& corner : passed) outline.push_back(corner.second);
  outline.push_back(EdgePoint(rect, start + direction * sweep));
  return outline;
}

}  // namespace engine
