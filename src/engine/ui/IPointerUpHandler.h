#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that is told when the pointer that went down on it comes up, wherever it is then. The
// event system looks for it from the graphic under the pointer up through the parents; the nearest
// object that has one handles the event.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
