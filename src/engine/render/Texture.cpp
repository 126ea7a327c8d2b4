#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}

Texture::~Texture() { SDL_DestroyTexture(texture_); }

}  // namespace engine
