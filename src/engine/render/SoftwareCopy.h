#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/SoftwarePixels.h"

namespace engine {

// Blended copies of a texture's rectangle at its own size, as SDL 2.26's software renderer
// makes them, to the bit, but four pixels at a time where the processor has SSE2 (the plain
// loops elsewhere, and for the last pixels of a row).
//
// What SDL does, kept here: the destination's position and size are each cut toward zero, the
// texels are cut to the texture, and the copy is clipped to the target's clip. An untinted copy
// mixes each channel, the destination's alpha or top byte too, as (s * a >> 8) + (d * (255 - a)
// >> 8), the alpha channel itself as (a * 255 >> 8) + ..., but leaves the pixel alone where the
// texel's alpha is 0 and copies the texel whole where it is 255. A tinted or faded copy
// multiplies colour and alpha by the tint, then the colour by the alpha, with exact divisions
// by 255, then adds the destination times 255 minus the alpha, over 255; an RGB888 target's top
// byte becomes 0. Copies of another kind (scaled ones) are SDL's.
class SoftwareCopy {
 public:
  // `vectorLoops` false: the plain loops only, as machines without SSE2 run them.
  explicit SoftwareCopy(bool vectorLoops = true);

  // The texels SDL copies and where their top-left corner lands.
  struct Placement {
    SDL_Rect source;  // empty: SDL draws nothing
    SDL_Point at;
  };
  // Where SDL's software renderer copies `source` of a texture of `textureSize` drawn over
  // `destination` on a target of `targetSize`; none when it would scale the texels.
  static std::optional<Placement> Place(const SDL_Rect& source, SDL_Point textureSize, const SDL_FRect& destination,
                                        SDL_Point targetSize);

  // x / 255, exact for every x below 65536, as a multiply and a shift: what the loops divide by.
  static constexpr uint32_t DivideBy255(uint32_t x) { return (x * 0x8081u) >> 23; }

  // One texel blended onto a pixel as an untinted copy blends it (SDL's per-pixel-alpha blit).
  static constexpr uint32_t BlendUntinted(uint32_t texel, uint32_t under) {
    const uint32_t a = texel >> 24, left = 255 - a;
    if (a == 0) return under;
    if (a == 255) return texel;
    uint32_t pixel = Mix(255, a, under >> 24, left) << 24;
    for (const int shift : {16, 8, 0}) pixel |= Mix((texel >> shift) & 0xFF, a, (under >> shift) & 0xFF, left) << shift;
    return pixel;
  }

  // Blends the placed texels in, within the target's clip, tinted (colour and alpha multiply
  // the texels).
  void Blend(const TargetPixels& target, const SourceTexels& texels, const Placement& placement, SDL_Color tint) const;

 private:
  // One channel of an untinted blend: the texel's share and the destination's, each cut by a shift.
  static constexpr uint32_t Mix(uint32_t texel, uint32_t weight, uint32_t under, uint32_t left) {
    return ((texel * weight) >> 8) + ((under * left) >> 8);
  }

  void BlendRow(uint32_t* out, const uint32_t* in, int count, SDL_Color tint, bool hasAlpha) const;
  // The blend of `count` texels from texel x of a row whose runs are `runs`.
  void BlendRowByRuns(uint32_t* out, const uint32_t* in, std::span<const AlphaChunks::Run> runs, int x, int count,
                      SDL_Color tint, bool hasAlpha) const;
  static void PassOverClear(uint32_t* out, int count, SDL_Color tint, bool hasAlpha);
  void PutOpaque(uint32_t* out, const uint32_t* in, int count, SDL_Color tint, bool hasAlpha) const;

  bool vectorLoops_;
};

}  // namespace engine
