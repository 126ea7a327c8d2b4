/*
 * Carries a rectangle from its own units to target pixels and back through one affine map.
 * Corners, bounds and sizes use the map itself; the hit test uses its inverse, so a turned
 * rectangle is tested by its real sides and not by its bounds. Child extends the map by one level
 * of the hierarchy.
 */
#include "engine/ui/RectPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectPlacement::ToTarget(Vector2 local) const {
  const Vector3 mapped = localToTarget.Apply({local.x, local.y, 0});
  return {mapped.x, mapped.y};
}

std::array<Vector2, 4> RectPlacement::TargetCorners() const {
  return {ToTarget({rect.x, rect.y}), ToTarget({rect.xMax(), rect.y}), ToTarget({rect.xMax(), rect.yMax()}),
          ToTarget({rect.x, rect.yMax()})};
}

ScreenRect RectPlacement::TargetBounds() const {
  const auto corners = TargetCorners();
  // Start from a real corner: after a flip or a turn, which corner is leftmost or topmost is not
  // known in advance.
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vector2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  return {left, top, right - left, bottom - top};
}

Vector2 RectPlacement::TargetSize() const {
  // The lengths of (a, b) and (c, d) are the pixels per unit along each side, whatever the
  // rotation: with a = 0 and b = 2, a width of 50 gives 100.
  return {rect.width * std::hypot(localToTarget.a, localToTarget.b), rect.height * std::hypot(localToTarget.c, localToTarget.d)};
}

bool RectPlacement::IsAxisAligned() const { return localToTarget.b == 0 && localToTarget.c == 0; }

bool RectPlacement::ContainsTarget(Vector2 target) const {
  // A rectangle scaled to nothing covers nothing.
  if (localToTarget.a * localToTarget.d - localToTarget.b * localToTarget.c == 0) return false;
  // A map with a zero determinant has no inverse, so the test above must come first.
  const Vector3 local = localToTarget.Inverse().Apply({target.x, target.y, 0});
  return rect.Contains({local.x, local.y});
}

RectPlacement RectPlacement::Child(const RectTransform& child) const {
  const RectTransform::InParent placed = child.PlaceIn(rect);
  const Affine2D local = Affine2D::Compose({placed.pivotPosition.x, placed.pivotPosition.y, 0}, child.localRotation,
                                           child.localScale);
  // The right-hand map acts first: child units go to this rectangle's units, then to the target.
  return {placed.rect, localToTarget * local};
}

Vector2 ScreenToTarget(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height) - screen.y}; }

Vector2 TargetToScreen(Vector2 target) { return {target.x, static_cast<float>(Screen::height) - target.y}; }

}  // namespace engine
