#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/ContentHash.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// A colour as the label draws it: red, green and blue bytes; alpha is the drawing's.
uint64_t PackedColour(Color color) {
  return static_cast<uint64_t>(ToByte(color.r)) << 16 | static_cast<uint64_t>(ToByte(color.g)) << 8 | ToByte(color.b);
}

}  // namespace

SDL_Surface* TextRasterizer::RenderLines(const Font& font, const std::string& text, const LabelStyle& style, int outline,
                                         Color color) {
  TTF_Font* face = font.Face(style.pixelSize, outline);
  if (!face) return nullptr;
  static constexpr int kAlignments[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(face, kAlignments[std::clamp(style.lineAlignment, 0, 2)]);
  const SDL_Color fill{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  // The outline widens every line by twice its width; wrapping leaves room for it so both passes
  // break their lines at the same words.
  const int wrapWidth = style.wrapWidth > 0 ? style.wrapWidth + 2 * outline : 0;
  // Blended text comes in the format textures are made in (ARGB8888), so it goes up as it is.
  SDL_Surface* lines = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), fill, static_cast<Uint32>(wrapWidth));
  if (!lines) Debug::LogError("text \"" + text + "\": " + TTF_GetError());
  return lines;
}

SurfacePtr TextRasterizer::Render(const Font& font, const std::string& text, const LabelStyle& style) {
  const uint64_t key = KeyOf(font, text, style);
  if (SurfacePtr kept = PictureCache::StoredLabel(key)) return kept;
  SurfacePtr drawn = Draw(font, text, style);
  if (drawn) PictureCache::StoreLabel(key, *drawn);
  return drawn;
}

// Everything the pixels depend on: the font's bytes, the text, every field of the style that
// is drawn into them (the alpha of the colour is applied when drawing), how we draw, and the
// font engine's versions.
uint64_t TextRasterizer::KeyOf(const Font& font, const std::string& text, const LabelStyle& style) {
  SDL_version engine{};
  SDL_TTF_VERSION(&engine);
  int freeType[3] = {0, 0, 0};
  TTF_GetFreeTypeVersion(&freeType[0], &freeType[1], &freeType[2]);
  const uint64_t fields[] = {kVersion,
                             font.contentHash(),
                             static_cast<uint64_t>(style.pixelSize),
                             static_cast<uint64_t>(style.wrapWidth),
                             static_cast<uint64_t>(style.lineAlignment),
                             static_cast<uint64_t>(style.outline),
                             PackedColour(style.color),
                             PackedColour(style.outlineColor),
                             static_cast<uint64_t>(engine.major) << 16 | engine.minor << 8 | engine.patch,
                             static_cast<uint64_t>(freeType[0]) << 16 | static_cast<uint64_t>(freeType[1]) << 8 |
                                 static_cast<uint64_t>(freeType[2])};
  return ContentHash::Of(text.data(), text.size(), ContentHash::Of(fields, sizeof fields));
}

// The outlined glyphs are `outline` pixels larger on every side; the plain glyphs go on top.
SurfacePtr TextRasterizer::Draw(const Font& font, const std::string& text, const LabelStyle& style) {
  if (style.outline <= 0) return SurfacePtr(RenderLines(font, text, style, 0, style.color));
  SurfacePtr outlined(RenderLines(font, text, style, style.outline, style.outlineColor));
  SurfacePtr glyphs(outlined ? RenderLines(font, text, style, 0, style.color) : nullptr);
  if (!glyphs) return nullptr;
  SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{style.outline, style.outline, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs.get(), nullptr, outlined.get(), &at);
  return outlined;
}

}  // namespace engine
