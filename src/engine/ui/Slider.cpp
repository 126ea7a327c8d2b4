/*
 * Keeps a value clamped to its range and shows it by setting the fill rectangle's anchors during
 * layout.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

float Slider::Clamp(float value) const {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  return std::clamp(value, low, high);
}

void Slider::SetValue(float value) {
  // The clamped values are compared, so setting 5 and then 7 in a range of 0 to 1 notifies at most
  // once.
  const float before = this->value();
  value_ = Clamp(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::ArrangeChildren(const Rect&) {
  if (!fillRect) return;
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {normalizedValue(), 1};
}

}  // namespace engine
