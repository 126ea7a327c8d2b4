/*
 * Turns a mask's rectangle into an outline in target pixels and counts the masks over an object.
 * Axis-aligned placements use the rectangle and ellipse shapes directly, while turned ones become
 * convex polygons.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

ScreenRect AsScreenRect(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

MaskShape Mask::ShapeAt(const RectPlacement& placement) const {
  if (shape == Shape::Rectangle) {
    if (placement.IsAxisAligned()) return MaskShape::Rectangle(placement.TargetBounds());
    const auto corners = placement.TargetCorners();
    return MaskShape::ConvexPolygon({corners.begin(), corners.end()});
  }
  if (placement.IsAxisAligned()) return MaskShape::Ellipse(placement.TargetBounds());
  // A turned ellipse: outline it in its own units, then carry the outline onto the target.
  std::vector<Vector2> outline = MaskShape::Ellipse(AsScreenRect(placement.rect)).outline();
  // The map is affine, so the moved points still form a convex outline.
  for (Vector2& point : outline) point = placement.ToTarget(point);
  return MaskShape::ConvexPolygon(std::move(outline));
}

int Mask::DepthAt(const GameObject& object) {
  int depth = 0;
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (at->GetComponent<Mask>()) ++depth;
    // Tested after the count, so a mask on the root canvas itself is included; a nested canvas
    // does not end the walk.
    if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
  }
  return depth;
}

}  // namespace engine
