#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/AlphaChunks.h"

namespace engine {

// Pixels our own drawing writes into for SDL's software renderer: the rows of an ARGB8888
// surface, or of an RGB888 one (`hasAlpha` false: the window's plain framebuffer), and the part
// of it a draw may touch (the target, within the clip).
struct TargetPixels {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // bytes a row
  bool hasAlpha = true;
  SDL_Rect clip{};
};

// The first pixel of row y of the target.
inline uint32_t* RowOf(const TargetPixels& target, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) + static_cast<ptrdiff_t>(y) * target.pitch);
}

// The ARGB8888 texels of a texture that is drawn from.
struct SourceTexels {
  const uint32_t* pixels = nullptr;
  int pitch = 0;  // bytes a row
  int width = 0, height = 0;
  const AlphaChunks* chunks = nullptr;  // none: read every texel
};

// Whether a tint (or a vertex's colour) leaves the texels as they are.
inline bool IsWhite(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

}  // namespace engine
