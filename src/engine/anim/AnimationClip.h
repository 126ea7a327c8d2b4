#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"

namespace engine {

// A key of a curve that moves all three components at once (a position or a scale).
struct VectorKey {
  float time = 0;
  Vector3 value;
};

// A short animation of an object and its children: curves on their placement, scale, alpha
// and active flag over `length` seconds. Scenes are built in code, and so are their clips:
//
//   animator->AddState("FadeIn", 0.5f).Alpha("", {{0, 0}, {0.5f, 1}});
//   animator->AddState("Idle", 1.2f, true)
//       .Scale("Panel", {{0, {1, 1, 1}}, {0.6f, {1.05f, 1.05f, 1}}, {1.2f, {1, 1, 1}}})
//       .Active("Panel/Stars", {{0, false}, {0.3f, true}});
class AnimationClip {
 public:
  explicit AnimationClip(float length, bool loop = false) : length(length), loop(loop) {}

  float length;  // seconds
  bool loop;     // a looping clip starts over at its end; another one holds its last pose
  std::vector<AnimationCurve> curves;

  AnimationClip& Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  // Three curves (x, y and z) from keys of whole vectors.
  AnimationClip& Position(const std::string& path, const std::vector<VectorKey>& keys);
  AnimationClip& Scale(const std::string& path, const std::vector<VectorKey>& keys);
  // The alpha of the object's image or text.
  AnimationClip& Alpha(std::string path, std::vector<Keyframe> keys);
  // Shows (true, 1) or hides (false, 0) the object from each key on.
  AnimationClip& Active(std::string path, std::vector<Keyframe> keys);

 private:
  AnimationClip& Vector(const std::string& path, const std::vector<VectorKey>& keys, AnimatedProperty x);
};

}  // namespace engine
