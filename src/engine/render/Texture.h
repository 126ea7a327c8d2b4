#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

// A picture uploaded to one Renderer (made by Renderer::CreateTexture). Owned by whoever asked
// for it: the Renderer's sprite cache, or a UI component such as Text. SDL frees a renderer's
// textures with it, so a Texture that outlives its Renderer lets go without touching SDL.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<const bool> rendererAlive_;
};

}  // namespace engine
