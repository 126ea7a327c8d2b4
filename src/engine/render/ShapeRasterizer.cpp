#include "engine/render/ShapeRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Supersampled pixels drawn at most for one sprite (memory while rasterising).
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

bool DrawShapes(SDL_Surface* surface, const Affine2D& toPixels, const std::vector<VectorShape>& shapes) {
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  if (!software) return false;
  Mesh mesh;
  for (const VectorShape& shape : shapes) shape.AppendTo(mesh, toPixels, Color::White());
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices)
    vertices.push_back({{v.x, v.y},
                        {static_cast<Uint8>(std::lround(v.color.r * 255)), static_cast<Uint8>(std::lround(v.color.g * 255)),
                         static_cast<Uint8>(std::lround(v.color.b * 255)), static_cast<Uint8>(std::lround(v.color.a * 255))},
                        {0, 0}});
  SDL_SetRenderDrawBlendMode(software, SDL_BLENDMODE_BLEND);
  const bool drawn = mesh.empty() || SDL_RenderGeometry(software, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                                        mesh.indices.data(), static_cast<int>(mesh.indices.size())) == 0;
  SDL_RenderFlush(software);
  SDL_DestroyRenderer(software);
  return drawn;
}

// Averages factor x factor blocks of 4-byte pixels, alpha in the last byte (ARGB8888 on a
// little-endian machine, as SDL lays it out in memory there). Blending onto a transparent surface leaves colours
// premultiplied by alpha, which is what a box filter must average; the result is divided back.
void BoxFilter(const SDL_Surface* big, SDL_Surface* small, int factor) {
  const int area = factor * factor;
  for (int y = 0; y < small->h; ++y) {
    Uint8* out = static_cast<Uint8*>(small->pixels) + y * small->pitch;
    for (int x = 0; x < small->w; ++x, out += 4) {
      int sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < factor; ++sy) {
        const Uint8* in = static_cast<const Uint8*>(big->pixels) + (y * factor + sy) * big->pitch + x * factor * 4;
        for (int sx = 0; sx < factor * 4; ++sx) sum[sx % 4] += in[sx];
      }
      const int alpha = sum[3] / area;
      for (int c = 0; c < 3; ++c) out[c] = sum[3] ? static_cast<Uint8>(std::min(255, sum[c] * 255 / sum[3])) : 0;
      out[3] = static_cast<Uint8>(alpha);
    }
  }
}

}  // namespace

SurfacePtr ShapeRasterizer::Rasterize(const std::vector<VectorShape>& shapes, float nativeHeight, const RasterSize& size) {
  if (size.empty()) return nullptr;
  const int factor = SupersampleFactor(size.width, size.height);
  SurfacePtr big(SDL_CreateRGBSurfaceWithFormat(0, size.width * factor, size.height * factor, 32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  // Sprite pixels have y up from the bottom-left; surface rows run down from the top.
  const float pixelX = size.scaleX * factor, pixelY = size.scaleY * factor;
  const Affine2D toPixels{pixelX, 0, 0, -pixelY, 0, nativeHeight * pixelY};
  if (!big || !small || !DrawShapes(big.get(), toPixels, shapes)) {
    Debug::LogError(std::string("rasterising a vector sprite: ") + SDL_GetError());
    return nullptr;
  }
  BoxFilter(big.get(), small.get(), factor);
  return small;
}

}  // namespace engine
