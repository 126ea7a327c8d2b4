#include "engine/render/ShapeRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/SupersampleFilter.h"

namespace engine {

namespace {

// Supersampled pixels of a whole picture at most: past it a picture gets fewer samples a
// pixel, which bounds the drawing's time.
constexpr long kMaxSupersampledPixels = 8L * 1024 * 1024;
// Small pictures (icons) get 3 x 3 samples a pixel; larger ones 2 x 2, which looks the same at
// their size and keeps a level's first frame quick.
constexpr long kFinestSampledPixels = 256L * 256;

int SupersampleFactor(int width, int height) {
  if (static_cast<long>(width) * height > kFinestSampledPixels && width * height * 4L <= kMaxSupersampledPixels)
    return 2;
  for (int factor = 3; factor > 1; --factor)
    if (static_cast<long>(width) * height * factor * factor <= kMaxSupersampledPixels) return factor;
  return 1;
}

std::vector<SDL_Vertex> VerticesOf(const std::vector<VectorShape>& shapes, const Affine2D& toPixels, std::vector<int>& indices) {
  Mesh mesh;
  for (const VectorShape& shape : shapes) shape.AppendTo(mesh, toPixels, Color::White());
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices)
    vertices.push_back({{v.x, v.y},
                        {static_cast<Uint8>(std::lround(v.color.r * 255)), static_cast<Uint8>(std::lround(v.color.g * 255)),
                         static_cast<Uint8>(std::lround(v.color.b * 255)), static_cast<Uint8>(std::lround(v.color.a * 255))},
                        {0, 0}});
  indices = std::move(mesh.indices);
  return vertices;
}

}  // namespace

int ShapeRasterizer::BandRows(const RasterSize& size, long bandPixels) {
  const long factor = SupersampleFactor(size.width, size.height);
  const long rows = bandPixels / (static_cast<long>(std::max(size.width, 1)) * factor * factor);
  return static_cast<int>(std::clamp<long>(rows, 1, std::max(size.height, 1)));
}

ShapeRasterizer::ShapeRasterizer(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size,
                                 long bandPixels)
    : size_(size),
      factor_(SupersampleFactor(size.width, size.height)),
      bandRows_(BandRows(size, bandPixels)),
      failed_(size.empty()) {
  if (failed_) return;
  band_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width * factor_, bandRows_ * factor_, 32, SDL_PIXELFORMAT_ARGB8888));
  small_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  failed_ = !small_ || !band_;
  // Sprite pixels have y up from the bottom-left; surface rows run down from the top.
  const float pixelX = size.scaleX * factor_, pixelY = size.scaleY * factor_;
  vertices_ = VerticesOf(shapes, {pixelX, 0, 0, -pixelY, 0, nativeHeight * pixelY}, indices_);
}

ShapeRasterizer::~ShapeRasterizer() {
  if (software_) SDL_DestroyRenderer(software_);
}

bool ShapeRasterizer::DrawNextBand() {
  if (done()) return false;
  failed_ = !DrawBand(nextRow_ * factor_);
  if (failed_) return false;
  SupersampleFilter::Average(*band_, *small_, factor_, nextRow_, std::min(bandRows_, size_.height - nextRow_));
  nextRow_ += bandRows_;
  return true;
}

// Draws the triangles as they fall on the band whose top supersampled row is `top`: each moved
// up by `top` rows once cut to whole pixels, as SDL's viewport would move them, so a band holds
// exactly the pixels that drawing the whole picture at once gives. Our filler draws them as SDL
// does, without SDL's scratch surface for every triangle's box.
bool ShapeRasterizer::DrawBand(int top) {
  SDL_FillRect(band_.get(), nullptr, 0);
  const TargetPixels pixels{static_cast<uint32_t*>(band_->pixels), band_->pitch, true, {0, 0, band_->w, band_->h}};
  return triangles_.Fill(pixels, vertices_, indices_, SDL_BLENDMODE_BLEND, {0, -top}) || DrawBandThroughSdl(top);
}

// A mesh our filler leaves to SDL (corners too far out for SDL's arithmetic) goes through SDL's
// software renderer on the band, made the first time, the band's place its viewport.
bool ShapeRasterizer::DrawBandThroughSdl(int top) {
  if (!software_) {
    software_ = SDL_CreateSoftwareRenderer(band_.get());
    if (!software_) return false;
    SDL_SetRenderDrawBlendMode(software_, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect viewport{0, -top, band_->w, top + band_->h};
  SDL_RenderSetViewport(software_, &viewport);
  const bool drawn = SDL_RenderGeometry(software_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                                        indices_.data(), static_cast<int>(indices_.size())) == 0;
  SDL_RenderFlush(software_);
  return drawn;
}

SurfacePtr ShapeRasterizer::Take() {
  if (failed_ || !done()) {
    Debug::LogError(std::string("rasterising a vector sprite: ") + SDL_GetError());
    return nullptr;
  }
  return std::move(small_);
}

SurfacePtr ShapeRasterizer::Rasterize(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size,
                                      long bandPixels) {
  if (size.empty()) return nullptr;
  ShapeRasterizer rasterizer(shapes, nativeHeight, size, bandPixels);
  while (rasterizer.DrawNextBand()) {
  }
  return rasterizer.Take();
}

}  // namespace engine
