/*
 * Tracks whether the widget is held from pointer events and, when ApplyTint is called, writes the
 * matching tint to the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

Color Selectable::currentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

Graphic* Selectable::tintTarget() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Selectable::ApplyTint() const {
  if (Graphic* target = tintTarget()) target->tint_ = currentTint();
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; }

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

// Keeps a widget disabled in mid-press from coming back still pressed.
void Selectable::OnDisable() { pressed_ = false; }

}  // namespace engine
