#pragma once

#include <optional>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

struct RectPlacement;

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors, a pivot,
// an offset and a size, then scaled and rotated about its pivot by the Transform's localScale
// and localRotation. Create UI objects with GameObject::Create<RectTransform>(name, parent).
//
// The anchors are fractions of the parent's rectangle (0 = left or bottom edge, 1 = right or
// top edge). Equal anchors pin the rectangle to one point of the parent and sizeDelta is its
// size; split anchors stretch it with the parent and sizeDelta is what it adds to the anchored
// span. anchoredPosition moves the pivot away from the pivot's place between the anchors.
//
// A UI object is placed only by these fields: Transform::localPosition is not used for it.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle from its bottom-left corner
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Where this rectangle falls inside a parent rectangle (given in the parent's own units).
  struct InParent {
    Rect rect;              // in this object's own units, around its pivot
    Vector2 pivotPosition;  // the pivot in the parent's units
  };
  InParent PlaceIn(const Rect& parentRect) const;
  RectTransform* AsRectTransform() override { return this; }
  const RectTransform* AsRectTransform() const override { return this; }

  // Where this rectangle is on screen now, through its parents up to the canvas; nothing when it
  // is not under a canvas.
  std::optional<RectPlacement> placement() const;
  // The rectangle in its own units (empty when not under a canvas).
  Rect rect() const;
  // The centre in screen points (pixels, origin at the bottom-left), as pointers report them.
  std::optional<Vector2> ScreenCenter() const;
};

}  // namespace engine
