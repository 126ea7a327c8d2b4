/*
 * Builds a clip's curves through chained calls: each adder ends in Curve, which sorts and stores
 * the keys, and returns the clip itself so the next call can follow. Position and Scale first pass
 * through Vector, which splits whole-vector keys into one curve per axis.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
  // Evaluate searches the keys by time, so they must be in order. Keys of equal time keep the
  // order given: of two at 0.3, the second holds past 0.3.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  curves.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path, const std::vector<VectorKey>& keys) {
  return Vector(path, keys, AnimatedProperty::PositionX);
}

AnimationClip& AnimationClip::Scale(const std::string& path, const std::vector<VectorKey>& keys) {
  return Vector(path, keys, AnimatedProperty::ScaleX);
}

AnimationClip& AnimationClip::Alpha(std::string path, std::vector<Keyframe> keys) {
  return Curve(std::move(path), AnimatedProperty::Alpha, std::move(keys));
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe> keys) {
  return Curve(std::move(path), AnimatedProperty::Active, std::move(keys));
}

// The x, y and z properties follow each other in AnimatedProperty.
AnimationClip& AnimationClip::Vector(const std::string& path, const std::vector<VectorKey>& keys, AnimatedProperty x) {
  std::vector<Keyframe> components[3];
  for (const VectorKey& key : keys) {
    components[0].push_back({key.time, key.value.x});
    components[1].push_back({key.time, key.value.y});
    components[2].push_back({key.time, key.value.z});
  }
  // With ScaleX (3) as x, the axes give 3, 4 and 5: ScaleX, ScaleY, ScaleZ.
  for (int axis = 0; axis < 3; ++axis)
    Curve(path, static_cast<AnimatedProperty>(static_cast<int>(x) + axis), std::move(components[axis]));
  return *this;
}

}  // namespace engine
