#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& context) {
  if (sprite) context.DrawSprite(*sprite, transform()->LocalToWorld(), color, flipX, flipY);
}

}  // namespace engine
