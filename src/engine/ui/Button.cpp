/*
 * Turns a click into exactly one event, chosen by interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (interactable)
    onClick.Invoke();
  else
    onClickRefused.Invoke();
}

}  // namespace engine
