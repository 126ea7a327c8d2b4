#pragma once

#include <string>
#include <vector>

namespace engine {

// What a curve of a clip drives on the object it addresses. Positions are where the object is
// placed in its parent: its anchored position for a UI object, its local position otherwise.
enum class AnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, Alpha, Active };

struct Keyframe {
  float time = 0;
  float value = 0;
};

// One property of one object over the clip's time. Values between keys are interpolated in a
// straight line (the active flag holds each key's value until the next: 1 shows, 0 hides);
// before the first key and after the last the nearest key's value holds.
struct AnimationCurve {
  std::string path;  // the object, by child names from the animator's own ("" is the animator's object)
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;  // in time order

  float Evaluate(float time) const;
};

}  // namespace engine
