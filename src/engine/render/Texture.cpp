#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive)
    : texture_(texture), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)), serial_(++lastSerial_) {
  ++liveCount_;
  liveBytes_ += Bytes();
}

Texture::~Texture() {
  --liveCount_;
  liveBytes_ -= Bytes();
  if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

size_t Texture::Bytes() const { return size_t(width_) * size_t(height_) * 4; }

}  // namespace engine
