#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Totals& Texture::Running() {
  static Totals running;
  return running;
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive)
    : texture_(texture), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)) {
  ++Running().count;
  Running().bytes += bytes();
}

Texture::~Texture() {
  --Running().count;
  Running().bytes -= bytes();
  if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace engine
