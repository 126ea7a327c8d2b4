#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform;

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vector3 Apply(const Vector3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z}; }
  Affine2D Inverse() const;
  static Affine2D Compose(const Vector3& position, float rotationDegrees, const Vector3& scale);
};

// Placement of a game object relative to its parent, and the door to its hierarchy.
class Transform : public Component {
 public:
  Vector3 localPosition;
  Vector3 localScale = Vector3::One();
  float localRotation = 0;  // degrees about z, counter-clockwise

  Vector3 position() const;  // world position
  void SetPosition(const Vector3& world);
  float rotation() const;    // world rotation about z
  Vector3 lossyScale() const;
  Affine2D LocalToWorld() const;
  Affine2D LocalMatrix() const { return Affine2D::Compose(localPosition, localRotation, localScale); }
  Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld().Apply(local) + Vector3(0, 0, WorldZ()); }
  Vector3 InverseTransformPoint(const Vector3& world) const { return LocalToWorld().Inverse().Apply(world); }

  Transform* parent() const;
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  // Moves the object under `parent` (null: the scene root), at the end of its children.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Places the object among its siblings; later siblings draw on top.
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  size_t GetSiblingIndex() const;
  // This transform as a UI object's, or null (asked of every object in every frame, like the
  // component kinds in Component).
  virtual RectTransform* AsRectTransform() { return nullptr; }
  virtual const RectTransform* AsRectTransform() const { return nullptr; }

 private:
  float WorldZ() const;
};

}  // namespace engine
