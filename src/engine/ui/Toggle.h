#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch: a tap while interactable flips it. onValueChanged tells the new state every
// time it changes, unless it was set without notice.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the state without raising onValueChanged (restoring a saved setting, for instance).
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  bool isOn_ = true;
};

}  // namespace engine
