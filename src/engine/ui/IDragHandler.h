#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component whose object can be dragged: a press on it (or on a graphic below it) that moves
// far enough becomes a drag. It is told when the drag begins, at every move, and when it ends;
// on release, before the end, the drop handler under the pointer receives the object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) {}
  virtual void OnDrag(PointerEventData& eventData) = 0;
  virtual void OnEndDrag(PointerEventData& eventData) {}
};

}  // namespace engine
