#pragma once

#include <vector>

#include "engine/render/VectorShape.h"

struct SDL_Surface;

namespace engine {

// Turns a vector sprite's shapes into pixels once, so drawing it later is one textured quad.
// The shapes are drawn supersampled by SDL's software renderer and box-filtered down, which
// gives smooth edges that triangles alone would not.
class ShapeRasterizer {
 public:
  // Raster pixels per sprite pixel for a sprite of that native size: twice the native size
  // (sharp on large screens) within bounds that keep big backgrounds affordable.
  static float RasterScale(float width, float height);
  // An RGBA surface (top row first) of the shapes of a width x height sprite, or null with an
  // error line. The caller frees it.
  static SDL_Surface* Rasterize(float width, float height, const std::vector<VectorShape>& shapes);
};

}  // namespace engine
