/*
 * Builds each bone's world matrix from its local pose and reads rotation and scale back out of
 * that matrix. UpdateWorldTransform uses the parent's world fields as they stand, so a parent must
 * be updated before its children.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}

float Bone::WorldRotation() const { return std::atan2(b, a) * kDegrees; }

float Bone::WorldScaleX() const { return std::hypot(a, b); }

// Signed, so a mirrored bone (negative determinant) reads with a negative Y scale.
float Bone::WorldScaleY() const { return (a * d - b * c < 0 ? -1.0f : 1.0f) * std::hypot(c, d); }

void Bone::UpdateWorldTransform() {
  const float radians = local.rotation / kDegrees;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float la = cs * local.scaleX, lb = sn * local.scaleX, lc = -sn * local.scaleY, ld = cs * local.scaleY;
  if (!parent_) {
    a = la, b = lb, c = lc, d = ld;
    worldX = local.x;
    worldY = local.y;
    return;
  }
  const Bone& p = *parent_;
  a = p.a * la + p.c * lb;
  b = p.b * la + p.d * lb;
  c = p.a * lc + p.c * ld;
  d = p.b * lc + p.d * ld;
  // The parent's matrix maps the local offset: under a parent at the origin turned 90° (a 0, b 1,
  // c -1, d 0), a child at x 10 lands at worldY 10.
  worldX = p.a * local.x + p.c * local.y + p.worldX;
  worldY = p.b * local.x + p.d * local.y + p.worldY;
}

}  // namespace engine
