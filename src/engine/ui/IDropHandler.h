#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that is told when a dragged object is let go over it. The event system looks for it
// from the graphic under the pointer up through the parents; the nearest object that has one
// handles the event.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
