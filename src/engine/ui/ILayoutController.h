#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// A component that places the rectangles below its object (layout groups, a slider's fill).
// Every pass over a canvas asks it before it goes down to the children, so children are always
// where their controller puts them, whatever changed since the last frame.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  // `ownRect` is the rectangle of the controller's object, in its own units.
  virtual void ArrangeChildren(const Rect& ownRect) = 0;
};

}  // namespace engine
