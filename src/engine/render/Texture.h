#pragma once

struct SDL_Texture;

namespace engine {

// A picture uploaded to one Renderer. Owned by whoever created it (the Renderer's sprite cache
// or a UI component such as Text); it must not outlive its Renderer.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height);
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
};

}  // namespace engine
