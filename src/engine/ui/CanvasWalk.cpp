/*
 * Passes an object's rectangle to its layout controllers, before the walk works out where the
 * children are placed.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/ILayoutController.h"

namespace engine {

void CanvasWalk::ArrangeChildren(const GameObject& object, const Rect& ownRect) {
  for (const auto& component : object.components())
    if (auto* controller = ComponentCast<ILayoutController>(component.get())) controller->ArrangeChildren(ownRect);
}

}  // namespace engine
