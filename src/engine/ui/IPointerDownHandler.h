#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that is told when a pointer goes down on a graphic of its object or below it. The
// event system looks for it from the graphic under the pointer up through the parents; the nearest
// object that has one handles the event.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
