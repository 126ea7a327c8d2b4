#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorShape.h"

namespace engine {

RenderContext::RenderContext(Renderer& renderer, const Camera& camera)
    : renderer_(renderer), camera_(camera), worldToTarget_(camera.WorldToTarget()) {}

void RenderContext::DrawMesh(const Mesh& worldMesh, const Texture* texture) {
  scratch_.vertices = worldMesh.vertices;
  scratch_.indices = worldMesh.indices;
  for (Vertex& v : scratch_.vertices) {
    const Vector3 mapped = worldToTarget_.Apply({v.x, v.y, 0});
    v.x = mapped.x;
    v.y = mapped.y;
  }
  renderer_.DrawMesh(scratch_, texture);
}

// A shape wholly off the target draws nothing there, and is not even cut into triangles: a
// backdrop that runs the width of the world is mostly off it.
void RenderContext::FillShape(const VectorShape& shape, const Affine2D& shapeToWorld, Color tint) {
  const Affine2D toTarget = worldToTarget_ * shapeToWorld;
  if (!Reaches(shape.Bounds(), toTarget)) return;
  scratch_.Clear();
  shape.AppendTo(scratch_, toTarget, tint);
  renderer_.DrawMesh(scratch_);
}

// Whether the box, placed by `toTarget`, reaches into the target (or a pixel around it).
bool RenderContext::Reaches(const Box2& box, const Affine2D& toTarget) const {
  if (box.empty()) return false;
  Box2 placed;
  for (const Vector2& corner : {box.min, Vector2{box.max.x, box.min.y}, box.max, Vector2{box.min.x, box.max.y}}) {
    const Vector3 at = toTarget.Apply({corner.x, corner.y, 0});
    placed.Add(Vector2{at.x, at.y});
  }
  const float width = static_cast<float>(renderer_.width()), height = static_cast<float>(renderer_.height());
  return placed.max.x >= -1 && placed.min.x <= width + 1 && placed.max.y >= -1 && placed.min.y <= height + 1;
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2D& objectToWorld, Color tint, bool flipX, bool flipY) {
  const Affine2D toTarget = worldToTarget_ * objectToWorld;
  const Texture* texture = renderer_.TextureFor(sprite, Renderer::DrawnPixels(sprite, toTarget));
  if (!texture) return;
  const float w = sprite.width() / Sprite::kPixelsPerUnit, h = sprite.height() / Sprite::kPixelsPerUnit;
  const float left = -sprite.pivot().x * w, bottom = -sprite.pivot().y * h;
  const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  const float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
  // Texture rows run down from the sprite's top edge.
  const struct { float x, y, u, v; } corners[4] = {
      {left, bottom + h, u0, vTop}, {left + w, bottom + h, u1, vTop}, {left + w, bottom, u1, vBottom}, {left, bottom, u0, vBottom}};
  quad_.clear();
  for (const auto& corner : corners) {
    const Vector3 p = toTarget.Apply({corner.x, corner.y, 0});
    quad_.push_back({p.x, p.y, tint, corner.u, corner.v});
  }
  scratch_.Clear();
  scratch_.AddConvexPolygon(quad_);
  renderer_.DrawMesh(scratch_, texture);
}

}  // namespace engine
