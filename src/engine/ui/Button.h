#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick when the player taps it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  // Raised instead of onClick when it is tapped while not interactable, so a control that
  // cannot be used now still answers the finger (a locked level shakes).
  UiEvent<> onClickRefused;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
