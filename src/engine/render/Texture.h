#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/render/AlphaChunks.h"

struct SDL_Texture;

namespace engine {

// A picture uploaded to one Renderer (made by Renderer::CreateTexture). Owned by whoever asked
// for it: the Renderer's sprite textures, or a UI component such as Text. SDL frees a renderer's
// textures with it, so a Texture that outlives its Renderer lets go without touching SDL.
class Texture {
 public:
  // `opaqueTexels`: a rectangle of texels all at full alpha, as large as one was found. All of
  // the texture: it is opaque, and an untinted copy may replace what is under it instead of
  // blending with it (the software renderer's copy is then a memory copy). A part: the ground
  // of a strip, the middle of a panel, which an untinted copy surely covers. `alphaChunks`: the
  // texels' runs of clear and opaque chunks, for the software renderer's copies.
  Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive,
          SDL_Rect opaqueTexels = {0, 0, 0, 0}, AlphaChunks alphaChunks = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the run: a new texture is never taken for a dead one at the same address.
  uint64_t serial() const { return serial_; }
  bool opaque() const;
  const SDL_Rect& opaqueTexels() const { return opaqueTexels_; }
  const AlphaChunks& alphaChunks() const { return alphaChunks_; }
  // The blend mode a copy tinted so needs: none for an opaque texture drawn untinted.
  SDL_BlendMode BlendFor(SDL_Color tint) const;

  // Every texture alive now, and the bytes their pixels take (four a pixel).
  static int liveCount() { return liveCount_; }
  static size_t liveBytes() { return liveBytes_; }

 private:
  size_t Bytes() const;

  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<const bool> rendererAlive_;
  uint64_t serial_;
  SDL_Rect opaqueTexels_;
  AlphaChunks alphaChunks_;
  static inline uint64_t lastSerial_ = 0;
  static inline int liveCount_ = 0;
  static inline size_t liveBytes_ = 0;
};

}  // namespace engine
