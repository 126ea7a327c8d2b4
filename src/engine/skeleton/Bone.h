#pragma once

#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A bone of a live skeleton: its local pose (set by animations) and its world transform in the
// skeleton's own space (before the skeleton's game object is placed in the scene).
class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : local(data.setup), data_(&data), parent_(parent) {}

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  BonePose local;
  // World transform: x' = a*x + c*y + worldX, y' = b*x + d*y + worldY.
  float a = 1, b = 0, c = 0, d = 1;
  float worldX = 0, worldY = 0;

  float WorldRotation() const;  // degrees
  float WorldScaleX() const;
  float WorldScaleY() const;
  Affine2D WorldMatrix() const { return {a, b, c, d, worldX, worldY}; }
  // Recomputes the world transform from the local pose and the parent's world transform.
  void UpdateWorldTransform();

 private:
  const BoneData* data_;
  Bone* parent_;
};

}  // namespace engine
