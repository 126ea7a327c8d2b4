#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// A widget the player presses: a button or a toggle. It shows its state by tinting its target
// graphic (the graphic on its own object unless another is set): darker while held down, dim
// and half see-through while it is not interactable. A widget that is not interactable still
// catches presses, so nothing under it reacts either, but it does nothing with them.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  bool isPressed() const { return pressed_; }
  // The tint that shows the current state.
  Color currentTint() const;
  // Puts the current tint on the target graphic (the canvas does it before drawing).
  void ApplyTint() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;
  Selectable* AsSelectable() override { return this; }

 private:
  Graphic* tintTarget() const;

  bool pressed_ = false;
};

}  // namespace engine
