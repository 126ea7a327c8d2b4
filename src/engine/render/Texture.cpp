/*
 * Wraps an SDL texture with its size and opacity facts, and keeps running totals of live textures
 * and their bytes, which construction raises and destruction lowers by the same amount.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

#include "engine/render/SoftwarePixels.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive,
                 SDL_Rect opaqueTexels, AlphaChunks alphaChunks)
    : texture_(texture),
      width_(width),
      height_(height),
      rendererAlive_(std::move(rendererAlive)),
      serial_(++lastSerial_),
      opaqueTexels_(opaqueTexels),
      alphaChunks_(std::move(alphaChunks)) {
  ++liveCount_;
  liveBytes_ += Bytes();
}

Texture::~Texture() {
  --liveCount_;
  liveBytes_ -= Bytes();
  // SDL has already freed the texture when its renderer is gone; destroying it again would free it
  // twice.
  if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

bool Texture::opaque() const {
  const SDL_Rect whole{0, 0, width_, height_};
  // Without the empty test, a texture of no size would equal the default empty rectangle and count
  // as opaque.
  return !SDL_RectEmpty(&whole) && SDL_RectEquals(&opaqueTexels_, &whole);
}

SDL_BlendMode Texture::BlendFor(SDL_Color tint) const {
  return opaque() && IsWhite(tint) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

size_t Texture::Bytes() const { return size_t(width_) * size_t(height_) * 4; }

}  // namespace engine
