#pragma once

#include "engine/core/Box2.h"
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Renderer;
class Sprite;
class Texture;
struct VectorShape;

// What a Renderable draws with: the renderer and the camera's world-to-target mapping. Every
// position given here is in world units (y up); the context maps it to target pixels.
class RenderContext {
 public:
  RenderContext(Renderer& renderer, const Camera& camera);

  Renderer& renderer() const { return renderer_; }
  const Camera& camera() const { return camera_; }
  const Affine2D& worldToTarget() const { return worldToTarget_; }
  Vector3 ToTarget(const Vector3& world) const { return worldToTarget_.Apply(world); }

  // Triangles with world-space vertex positions.
  void DrawMesh(const Mesh& worldMesh, const Texture* texture = nullptr);
  // A shape in its own units, placed in the world by `shapeToWorld`.
  void FillShape(const VectorShape& shape, const Affine2D& shapeToWorld, Color tint);
  // The sprite at its native size (100 pixels to a unit) around its pivot, placed in the world
  // by `objectToWorld` (usually the object's Transform::LocalToWorld()).
  void DrawSprite(const Sprite& sprite, const Affine2D& objectToWorld, Color tint, bool flipX = false,
                  bool flipY = false);

 private:
  bool Reaches(const Box2& box, const Affine2D& toTarget) const;

  Renderer& renderer_;
  const Camera& camera_;
  Affine2D worldToTarget_;
  // Reused between draws so a frame allocates little.
  Mesh scratch_;
  std::vector<Vertex> quad_;
};

}  // namespace engine
