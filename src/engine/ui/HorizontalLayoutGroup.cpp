/*
 * Measures every child before placing the first, because the row's total width decides where its
 * left edge starts.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::ArrangeChildren(const Rect& ownRect) {
  const std::vector<RectTransform*> children = ActiveChildren();
  // Leaving here also keeps size() - 1 below from wrapping round, as the count is unsigned.
  if (children.empty()) return;
  const Rect content = ContentRect(ownRect);
  std::vector<Vector2> sizes;
  float rowWidth = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) {
    sizes.push_back(child->PlaceIn(ownRect).rect.size());
    rowWidth += sizes.back().x;
  }
  const Vector2 along = AnchorFractions(childAlignment);
  float left = padding.left + (content.width - rowWidth) * along.x;
  for (size_t i = 0; i < children.size(); ++i) {
    const float down = padding.top + (content.height - sizes[i].y) * along.y;
    Place(*children[i], left, down, sizes[i]);
    left += sizes[i].x + spacing;
  }
}

}  // namespace engine
