#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MaskShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// One object of a canvas as a walk meets it: where it is on the target and the masks over it,
// outermost first (its own mask last, when it has one).
struct CanvasNode {
  GameObject& object;
  const RectPlacement& placement;
  const std::vector<MaskShape>& masks;
};

// Goes through the active objects of a canvas in drawing order: a parent before its children,
// siblings in order, so what is met later is drawn on top. Layout controllers arrange their
// children on the way down. Objects without a RectTransform are not part of the UI and are
// passed over with everything below them.
class CanvasWalk {
 public:
  // `skip` (with everything below it) is left out, as a dragged object is for its own drop.
  explicit CanvasWalk(const GameObject* skip = nullptr) : skip_(skip) {}

  template <class Visit>
  void Run(const Canvas& canvas, Visit&& visit) {
    Enter(*canvas.gameObject(), canvas.RootPlacement(), visit);
  }

 private:
  template <class Visit>
  void Enter(GameObject& object, const RectPlacement& placement, Visit& visit) {
    const Mask* mask = object.GetComponent<Mask>();
    if (mask) masks_.push_back(mask->ShapeAt(placement));
    visit(CanvasNode{object, placement, masks_});
    ArrangeChildren(object, placement.rect);
    for (size_t i = 0; i < object.childCount(); ++i) {
      GameObject* child = object.child(i);
      if (child == skip_ || !child->activeInHierarchy()) continue;
      if (const RectTransform* rect = child->transform()->AsRectTransform())
        Enter(*child, placement.Child(*rect), visit);
    }
    if (mask) masks_.pop_back();
  }

  static void ArrangeChildren(const GameObject& object, const Rect& ownRect);

  const GameObject* skip_;
  std::vector<MaskShape> masks_;
};

}  // namespace engine
