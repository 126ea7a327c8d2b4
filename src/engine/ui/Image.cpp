#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite || !rect) return;
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = {sprite->width(), sprite->height()};
}

void Image::Render(UiDrawContext& context, const RectPlacement& placement) {
  const Texture* texture = sprite ? context.renderer().TextureFor(*sprite, placement.TargetSize()) : nullptr;
  if (sprite && !texture) return;
  Mesh& mesh = context.scratch();
  mesh.Clear();
  ImageMesh::Append(mesh, *this, placement, drawColor());
  context.Draw(mesh, texture, materialForRendering());
}

void Image::ExpectPictures(Renderer& renderer, const Camera*) const {
  if (!sprite || !rectTransform()) return;
  if (const std::optional<RectPlacement> placement = rectTransform()->placement())
    renderer.ExpectPicture(*sprite, placement->TargetSize());
}

}  // namespace engine
