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

void RenderContext::FillShape(const VectorShape& shape, const Affine2D& shapeToWorld, Color tint) {
  scratch_.Clear();
  shape.AppendTo(scratch_, worldToTarget_ * shapeToWorld, tint);
  renderer_.DrawMesh(scratch_);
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
