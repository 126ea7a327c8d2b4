/*
 * A click flips the state through SetIsOn, which stays silent when nothing changes.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (interactable) SetIsOn(!isOn_);
}

}  // namespace engine
