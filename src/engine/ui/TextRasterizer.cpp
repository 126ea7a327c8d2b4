#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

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

SDL_Surface* TextRasterizer::Render(const Font& font, const std::string& text, const LabelStyle& style) {
  if (style.outline <= 0) return RenderLines(font, text, style, 0, style.color);
  // The outlined glyphs are `outline` pixels larger on every side; the plain glyphs go on top.
  SDL_Surface* outlined = RenderLines(font, text, style, style.outline, style.outlineColor);
  SDL_Surface* glyphs = outlined ? RenderLines(font, text, style, 0, style.color) : nullptr;
  if (!glyphs) {
    if (outlined) SDL_FreeSurface(outlined);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_Rect at{style.outline, style.outline, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, outlined, &at);
  SDL_FreeSurface(glyphs);
  return outlined;
}

}  // namespace engine
