/*
 * Shared steps for arranging children: gather the active rectangles, shrink the group's own
 * rectangle by the padding, and pin a child at an offset measured from the top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> children;
  const GameObject* self = gameObject();
  for (size_t i = 0; i < self->childCount(); ++i) {
    GameObject* child = self->child(i);
    if (!child->activeSelf()) continue;
    if (auto* rect = child->transform()->AsRectTransform()) children.push_back(rect);
  }
  return children;
}

Rect LayoutGroup::ContentRect(const Rect& ownRect) const {
  return {ownRect.x + padding.left, ownRect.y + padding.bottom, ownRect.width - padding.left - padding.right,
          ownRect.height - padding.top - padding.bottom};
}

void LayoutGroup::Place(RectTransform& child, float left, float down, Vector2 size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  // anchoredPosition moves the pivot, and y points up, hence the minus: left 10, down 20, size 100
  // by 40 and a centred pivot give (60, -40).
  child.anchoredPosition = {left + child.pivot.x * size.x, -(down + (1 - child.pivot.y) * size.y)};
}

}  // namespace engine
