/*
 * Works out a rectangle from its anchors, then finds its place by climbing to the root canvas and
 * adding one child placement per level on the way back. Nothing is cached here, so each query
 * repeats the climb.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

RectTransform::InParent RectTransform::PlaceIn(const Rect& parentRect) const {
  const Vector2 low{parentRect.x + parentRect.width * anchorMin.x, parentRect.y + parentRect.height * anchorMin.y};
  const Vector2 high{parentRect.x + parentRect.width * anchorMax.x, parentRect.y + parentRect.height * anchorMax.y};
  const Vector2 span = high - low;
  const Vector2 size = span + sizeDelta;
  const Vector2 pivotPosition{low.x + span.x * pivot.x + anchoredPosition.x, low.y + span.y * pivot.y + anchoredPosition.y};
  // In a parent 400 wide starting at 0, anchors 0 and 1, sizeDelta -20, a centred pivot and no
  // offset give a width of 380, the pivot at 200 and a rectangle starting at -190.
  return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, pivotPosition};
}

std::optional<RectPlacement> RectTransform::placement() const {
  if (const Canvas* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->RootPlacement();
  const RectTransform* up = parent() ? parent()->AsRectTransform() : nullptr;
  // A parent without a RectTransform breaks the chain, even if a canvas lies higher up.
  if (!up) return std::nullopt;
  const std::optional<RectPlacement> outer = up->placement();
  if (!outer) return std::nullopt;
  return outer->Child(*this);
}

Rect RectTransform::rect() const {
  const std::optional<RectPlacement> placed = placement();
  return placed ? placed->rect : Rect{};
}

std::optional<Vector2> RectTransform::ScreenCenter() const {
  const std::optional<RectPlacement> placed = placement();
  if (!placed) return std::nullopt;
  return TargetToScreen(placed->ToTarget(placed->rect.center()));
}

}  // namespace engine
