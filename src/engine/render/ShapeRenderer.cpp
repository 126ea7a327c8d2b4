/*
 * Hands the shapes to the context in list order, all under one local-to-world transform read per
 * call.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ShapeRenderer::Render(RenderContext& context) {
  const Affine2D toWorld = transform()->LocalToWorld();
  for (const VectorShape& shape : shapes) context.FillShape(shape, toWorld, color);
}

}  // namespace engine
