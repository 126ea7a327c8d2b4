#pragma once

#include <vector>

#include "engine/render/PictureSize.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Turns a vector sprite's shapes into pixels once per size it is drawn at, so drawing it is
// one textured quad. The shapes are drawn supersampled by SDL's software renderer and
// box-filtered down, which gives smooth edges that triangles alone would not.
class ShapeRasterizer {
 public:
  // Goes up whenever the same shapes come out as other pixels: pictures cached by an older
  // version are then drawn afresh.
  static constexpr int kVersion = 1;

  // The shapes of a sprite `nativeHeight` pixels high (y up from its bottom-left corner) drawn
  // into a raster of that size (top row first, ARGB8888: the format textures are made in, so
  // uploading it converts nothing), or null with an error line.
  static SurfacePtr Rasterize(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size);
};

}  // namespace engine
