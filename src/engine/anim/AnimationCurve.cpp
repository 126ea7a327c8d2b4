/*
 * Finds a curve's value by binary search for the two keys around a time.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave time between two keys, so span is above zero: keys (0, 0) and (0.5, 1)
  // give 0.5 at 0.25.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& from = *(after - 1);
  if (property == AnimatedProperty::Active) return from.value;
  const float span = after->time - from.time;
  return from.value + (after->value - from.value) * (time - from.time) / span;
}

}  // namespace engine
