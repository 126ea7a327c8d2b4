#pragma once

#include <cstddef>
#include <memory>

struct SDL_Texture;

namespace engine {

// A picture uploaded to one Renderer (made by Renderer::CreateTexture). Owned by whoever asked
// for it: the Renderer's sprite textures, or a UI component such as Text. SDL frees a renderer's
// textures with it, so a Texture that outlives its Renderer lets go without touching SDL.
class Texture {
 public:
  // Every texture alive now, and the memory their pixels take (4 bytes a pixel): what a run
  // reports as `textures` and `texture_mb`.
  struct Totals {
    int count = 0;
    size_t bytes = 0;
    double megabytes() const { return static_cast<double>(bytes) / (1024.0 * 1024.0); }
  };
  static Totals totals() { return Running(); }

  Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const bool> rendererAlive);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  size_t bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

 private:
  static Totals& Running();

  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<const bool> rendererAlive_;
};

}  // namespace engine
