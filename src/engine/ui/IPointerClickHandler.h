#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that is told when a pointer goes down and comes up again over it, without dragging.
// The event system looks for it from the graphic under the pointer up through the parents; the
// nearest object that has one handles the event.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
