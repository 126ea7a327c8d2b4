/*
 * Works out world placement on demand from local values by walking up the parents. Position goes
 * through 2D matrices in x and y, while z and rotation add up and scale multiplies axis by axis.
 * The hierarchy itself lives in GameObject, so the parent and sibling methods edit the owning
 * lists there or in the Scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  // A zero scale on an axis gives det 0, which can't be divided by. Otherwise scale 2 with tx 10
  // inverts to scale 0.5 with tx -5.
  if (det == 0) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::Compose(const Vector3& position, float rotationDegrees, const Vector3& scale) {
  const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  // At 90 degrees with scale (2, 3) this gives about a 0, b 2, c -3, d 0; the z parts of position
  // and scale are unused.
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Transform::LocalToWorld() const {
  const Affine2D local = LocalMatrix();
  Transform* up = parent();
  return up ? up->LocalToWorld() * local : local;
}

float Transform::WorldZ() const {
  // Sums the ancestors only: a parent at z 2 under a root at z 3 gives 5. This transform's own z
  // is left to the caller.
  float z = 0;
  for (const Transform* t = parent(); t; t = t->parent()) z += t->localPosition.z;
  return z;
}

Vector3 Transform::position() const {
  Transform* up = parent();
  if (!up) return localPosition;
  Vector3 world = up->LocalToWorld().Apply(localPosition);
  world.z = localPosition.z + WorldZ();
  return world;
}

void Transform::SetPosition(const Vector3& world) {
  Transform* up = parent();
  if (!up) {
    localPosition = world;
    return;
  }
  Vector3 local = up->LocalToWorld().Inverse().Apply(world);
  local.z = world.z - WorldZ();
  localPosition = local;
}

float Transform::rotation() const {
  Transform* up = parent();
  return up ? up->rotation() + localRotation : localRotation;
}

Vector3 Transform::lossyScale() const {
  Transform* up = parent();
  if (!up) return localScale;
  const Vector3 s = up->lossyScale();
  return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

Transform* Transform::parent() const {
  GameObject* up = gameObject()->parent();
  return up ? up->transform() : nullptr;
}

size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(size_t index) const {
  GameObject* child = gameObject()->child(index);
  return child ? child->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (self->isBeingDestroyed()) return;
  // Read before detaching, since all three are worked out through the old parent.
  const Vector3 world = position();
  const float worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned = self->DetachFromOwner();
  if (newParent) {
    GameObject* owner = newParent->gameObject();
    self->parent_ = owner;
    self->SetScene(owner->scene_);
    owner->children_.push_back(std::move(owned));
  } else {
    // DetachFromOwner leaves scene_ set, so an unparented object stays in the same scene.
    Scene& scene = self->scene_ ? *self->scene_ : SceneManager::TargetScene();
    self->SetScene(&scene);
    scene.roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(world);
    Transform* up = parent();
    localRotation = up ? worldRotation - up->rotation() : worldRotation;
    const Vector3 s = up ? up->lossyScale() : Vector3::One();
    // A zero parent scale can't be undone, so the world value is kept; otherwise world 6 under 2
    // gives local 3.
    auto divide = [](float v, float by) { return by == 0 ? v : v / by; };
    localScale = {divide(worldScale.x, s.x), divide(worldScale.y, s.y), divide(worldScale.z, s.z)};
  }
  // The new parent may be active where the old one wasn't, or the reverse.
  self->RefreshAndApply();
}

void Transform::SetSiblingIndex(size_t index) {
  GameObject* self = gameObject();
  auto& siblings = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [self](const auto& p) { return p.get() == self; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  // Clamped after the removal, so the index counts only the other siblings: with four in all, 9
  // becomes 3, the end.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<long>(index), std::move(owned));
}

// The cast gives the largest size_t, which the clamp turns into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

size_t Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  const auto& siblings = self->parent_ ? self->parent_->children_ : self->scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == self) return i;
  return 0;
}

}  // namespace engine
