/*
 * Passes a sprite and the object's transform to the render context for drawing, and tells the
 * renderer beforehand what pixel size that sprite will take under a camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& context) {
  if (sprite) context.DrawSprite(*sprite, transform()->LocalToWorld(), color, flipX, flipY);
}

void SpriteRenderer::ExpectPictures(Renderer& renderer, const Camera* camera) const {
  // Inactive objects are reported too, with the flag saying so.
  if (sprite && camera)
    renderer.ExpectPicture(*sprite, Renderer::DrawnPixels(*sprite, camera->WorldToTarget() * transform()->LocalToWorld()),
                           gameObject()->activeInHierarchy());
}

}  // namespace engine
