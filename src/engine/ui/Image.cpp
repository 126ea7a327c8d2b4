/*
 * Draws an image by building its visible shape in the context's scratch mesh, and answers from its
 * current placement whether it covers the screen and which picture size it will need.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/render/ScreenFrame.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite || !rect) return;
  // The anchors meet first, so that sizeDelta is the whole size and not an addition to a stretched
  // one.
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = {sprite->width(), sprite->height()};
}

void Image::Render(UiDrawContext& context, const RectPlacement& placement) {
  const Texture* texture = sprite ? context.renderer().TextureFor(*sprite, placement.TargetSize()) : nullptr;
  // A null texture means a plain colour, so a sprite without its texture has to stop here.
  if (sprite && !texture) return;
  Mesh& mesh = context.scratch();
  mesh.Clear();
  ImageMesh::Append(mesh, *this, placement, drawColor());
  context.Draw(mesh, texture, materialForRendering());
}

bool Image::HidesScreen() const {
  if (sprite || type != Type::Simple || color.a < 1 || !(material == Material()) || !gameObject()->activeInHierarchy())
    return false;
  const std::optional<RectPlacement> placement = rectTransform() ? rectTransform()->placement() : std::nullopt;
  if (!placement || !placement->IsAxisAligned()) return false;
  const ScreenRect bounds = placement->TargetBounds();
  const ScreenRect frame = ScreenFrame::Current();
  // Edges that just touch the frame's count as covering it.
  return bounds.x <= frame.x && bounds.y <= frame.y && bounds.xMax() >= frame.xMax() && bounds.yMax() >= frame.yMax();
}

// Inactive images are announced too, with the flag false.
void Image::ExpectPictures(Renderer& renderer, const Camera*) const {
  if (!sprite || !rectTransform()) return;
  if (const std::optional<RectPlacement> placement = rectTransform()->placement())
    renderer.ExpectPicture(*sprite, placement->TargetSize(), gameObject()->activeInHierarchy());
}

}  // namespace engine
