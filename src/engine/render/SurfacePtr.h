#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};

// Pixels in memory (an SDL surface) with one owner, freed with it.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace engine
