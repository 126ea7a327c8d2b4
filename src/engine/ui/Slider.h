#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A bar showing a value between minValue and maxValue: the fill rectangle (usually under the
// slider, holding the fill image) stretches from the left edge of its parent to the value's
// place. The value is kept inside the range: setting it outside gives the nearest end.
class Slider : public Component, public ILayoutController {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fillRect;
  UiEvent<float> onValueChanged;

  // The value, within the range as it is now.
  float value() const { return Clamp(value_); }
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Clamp(value); }
  // Where the value lies in the range: 0 at minValue, 1 at maxValue.
  float normalizedValue() const;

  void ArrangeChildren(const Rect& ownRect) override;
  ILayoutController* AsLayoutController() override { return this; }

 private:
  float Clamp(float value) const;

  float value_ = 0;
};

}  // namespace engine
