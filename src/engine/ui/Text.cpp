/*
 * Draws a label as one textured quad. Render turns the look into a style in pixels, asks
 * TextureFor for a texture of the text in that style, and lays it in the rectangle at its own
 * pixel size. Because the style holds pixel sizes, a canvas scale that changes them rebuilds the
 * texture just as new text does.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Text::Text() { color = Color::FromBytes(50, 50, 50); }

Text::~Text() = default;

LabelStyle Text::StyleFor(const RectPlacement& placement, float pixelsPerUnit) const {
  LabelStyle style;
  // Kept at one pixel or more: a size of 14 at 0.03 pixels per unit would round to 0.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  if (horizontalOverflow == HorizontalWrapMode::Wrap && placement.rect.width > 0)
    style.wrapWidth = std::max(1, static_cast<int>(std::lround(placement.rect.width * pixelsPerUnit)));
  // The anchors run left, centre, right within each row, so the remainder is the horizontal part:
  // MiddleRight is 5 and gives 2.
  style.lineAlignment = static_cast<int>(alignment) % 3;
  // Alpha is fixed here and applied through the vertex colour in Render, so fading a label does
  // not rebuild its texture.
  style.color = {color.r, color.g, color.b, 1};
  if (outlineWidth > 0) {
    style.outline = std::max(1, static_cast<int>(std::lround(outlineWidth * pixelsPerUnit)));
    style.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, 1};
  }
  return style;
}

const Texture* Text::TextureFor(Renderer& renderer, const LabelStyle& style) {
  if (texture_ && textureRenderer_ == &renderer && builtText_ == text && builtStyle_ == style) return texture_.get();
  texture_.reset();
  builtText_ = text;
  builtStyle_ = style;
  textureRenderer_ = &renderer;
  const std::shared_ptr<const Font> face = font ? font : Font::Default();
  const SurfacePtr pixels = face ? TextRasterizer::Render(*face, text, style) : nullptr;
  // A failed build leaves texture_ empty, so the next call tries again even for the same text and
  // style.
  if (!pixels) return nullptr;
  texture_ = renderer.CreateTexture(pixels.get());
  ++textureBuilds_;
  return texture_.get();
}

void Text::Render(UiDrawContext& context, const RectPlacement& placement) {
  if (text.empty()) return;
  const float pixelsPerUnit = context.pixelsPerUnit();
  const Texture* texture = TextureFor(context.renderer(), StyleFor(placement, pixelsPerUnit));
  if (!texture) return;

  // The label keeps its pixel size; alignment places it in the rectangle, overflowing evenly.
  const Rect& rect = placement.rect;
  const float width = texture->width() / pixelsPerUnit, height = texture->height() / pixelsPerUnit;
  const Vector2 along = AnchorFractions(alignment);
  // The free space may be negative: a centred label 140 wide in a rectangle 100 wide starts 20
  // units left of its edge.
  const float left = rect.x + (rect.width - width) * along.x;
  const float top = rect.yMax() - (rect.height - height) * along.y;
  const Vector2 corners[4] = {placement.ToTarget({left, top}), placement.ToTarget({left + width, top}),
                              placement.ToTarget({left + width, top - height}), placement.ToTarget({left, top - height})};
  // Upright text lands on whole pixels, so its glyphs stay as sharp as they were made.
  Vector2 snap;
  // One shift, taken from the top-left corner, moves all four corners, so the quad keeps its size
  // and the texture is not stretched.
  if (placement.IsAxisAligned()) snap = {std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};

  const Color tint = buttonTint();
  const Color vertexColor{tint.r, tint.g, tint.b, tint.a * color.a};
  // Same order as the corners, starting at the top-left, where the texture's first row goes.
  static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
  std::vector<Vertex> quad;
  for (int i = 0; i < 4; ++i) quad.push_back({corners[i].x + snap.x, corners[i].y + snap.y, vertexColor, kU[i], kV[i]});
  Mesh& mesh = context.scratch();
  mesh.Clear();
  mesh.AddConvexPolygon(quad);
  context.Draw(mesh, texture, materialForRendering());
}

}  // namespace engine
