#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges the active children of its object. Hidden children take no place, so showing or
// hiding one moves the others at once. An arranged child is pinned to its parent's top-left
// corner and placed from there.
class LayoutGroup : public Component, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  ILayoutController* AsLayoutController() override { return this; }

 protected:
  std::vector<RectTransform*> ActiveChildren() const;
  // The rectangle inside the padding.
  Rect ContentRect(const Rect& ownRect) const;
  // Places a child's rectangle with its top-left corner `left` and `down` units from the
  // top-left corner of the group's rectangle.
  static void Place(RectTransform& child, float left, float down, Vector2 size);
};

}  // namespace engine
