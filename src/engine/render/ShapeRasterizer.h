#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/render/PictureSize.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Turns a vector sprite's shapes into pixels once per size it is drawn at, so drawing it is
// one textured quad. The shapes are drawn supersampled, to the pixels SDL's software renderer
// would draw (SoftwareTriangles), and box-filtered down, which gives smooth edges that
// triangles alone would not. They are drawn in bands of rows, so a full-screen picture holds
// about kBandPixels supersampled pixels at once (2 MB) rather than four to nine times its own
// size, and the same pixels come out.
//
// A picture may be drawn a band at a time (DrawNextBand), one frame's share after another,
// so that no frame has to draw a large picture whole; Rasterize draws all of it at once.
class ShapeRasterizer {
 public:
  // Goes up whenever the same shapes come out as other pixels: pictures cached by an older
  // version are then drawn afresh.
  static constexpr int kVersion = 1;
  // Supersampled pixels drawn at once.
  static constexpr long kBandPixels = 512L * 1024;

  // Ready to draw the shapes of a sprite `nativeHeight` pixels high (y up from its bottom-left
  // corner) into a raster of that size (top row first, ARGB8888: the format textures are made
  // in, so uploading it converts nothing).
  ShapeRasterizer(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size,
                  long bandPixels = kBandPixels);
  ~ShapeRasterizer();
  ShapeRasterizer(const ShapeRasterizer&) = delete;
  ShapeRasterizer& operator=(const ShapeRasterizer&) = delete;

  // Draws the next band; false once every band is drawn, or drawing failed.
  bool DrawNextBand();
  bool done() const { return failed_ || nextRow_ >= size_.height; }
  // The raster once done, or null with an error line when drawing failed.
  SurfacePtr Take();

  // All of it at once, or null with an error line.
  static SurfacePtr Rasterize(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size,
                              long bandPixels = kBandPixels);
  // Raster rows each band of a raster of that size covers (at least one).
  static int BandRows(const RasterSize& size, long bandPixels = kBandPixels);

 private:
  bool DrawBand(int top);
  bool DrawBandThroughSdl(int top);

  RasterSize size_;
  int factor_;
  int bandRows_;
  int nextRow_ = 0;
  bool failed_ = false;
  SurfacePtr band_;
  SurfacePtr small_;
  SoftwareTriangles triangles_;
  SDL_Renderer* software_ = nullptr;  // only for a mesh our filler leaves to SDL
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
