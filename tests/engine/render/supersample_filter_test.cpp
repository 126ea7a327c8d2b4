#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/render/SupersampleFilter.h"
#include "engine/render/SurfacePtr.h"

using namespace engine;

namespace {

// The average as the filter defines it, byte by byte: the block's sums, alpha averaged, the
// colours divided back by the summed alpha.
uint32_t PlainAverage(const SDL_Surface& band, int factor, int x, int y) {
  int sum[4] = {0, 0, 0, 0};
  for (int sy = 0; sy < factor; ++sy)
    for (int sx = 0; sx < factor * 4; ++sx)
      sum[sx % 4] += static_cast<const uint8_t*>(band.pixels)[(y * factor + sy) * band.pitch + x * factor * 4 + sx];
  uint32_t pixel = static_cast<uint32_t>(sum[3] / (factor * factor)) << 24;
  for (int c = 0; c < 3; ++c)
    if (sum[3]) pixel |= static_cast<uint32_t>(std::min(255, sum[c] * 255 / sum[3])) << (8 * c);
  return pixel;
}

// A band of blocks as shapes leave them: clear ones, ones of one colour (opaque, faint, or clear
// with colour bytes left in), and mixed ones along edges.
SurfacePtr RandomBand(std::mt19937& random, int width, int height, int factor) {
  SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, width * factor, height * factor, 32, SDL_PIXELFORMAT_ARGB8888));
  const auto pixelOf = [&random](int kind) -> uint32_t {
    const uint32_t colour = random() & 0xFFFFFF;
    switch (kind) {
      case 0: return 0;
      case 1: return 0xFF000000 | colour;
      case 2: return colour;  // no alpha, colour bytes all the same
      default: {
        const uint32_t alpha = random() % 256;
        uint32_t pixel = alpha << 24;  // premultiplied: no byte above its alpha
        for (int c = 0; c < 3; ++c) pixel |= (alpha ? (random() % (alpha + 1)) : 0) << (8 * c);
        return pixel;
      }
    }
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int kind = static_cast<int>(random() % 5);
      const uint32_t uniform = pixelOf(kind == 4 ? 3 : kind);
      for (int sy = 0; sy < factor; ++sy)
        for (int sx = 0; sx < factor; ++sx) {
          auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(band->pixels) + (y * factor + sy) * band->pitch);
          row[x * factor + sx] = kind == 4 ? pixelOf(static_cast<int>(random() % 4)) : uniform;
        }
    }
  return band;
}

}  // namespace

// Every kind of block, at every supersampling the pictures use, comes out as the plain byte
// average gives it, into the rows asked for and no others.
TEST(SupersampleFilterTest, EveryBlockAveragesAsTheBytesDo) {
  std::mt19937 random(7);
  for (int factor : {1, 2, 3}) {
    constexpr int kWidth = 37, kRows = 11, kFirstRow = 5;
    SurfacePtr band = RandomBand(random, kWidth, kRows, factor);
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kFirstRow + kRows + 3, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(small.get(), nullptr, 0x12345678);
    SupersampleFilter::Average(*band, *small, factor, kFirstRow, kRows);
    for (int y = 0; y < small->h; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint32_t got = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(small->pixels) + y * small->pitch)[x];
        const bool filled = y >= kFirstRow && y < kFirstRow + kRows;
        const uint32_t want = filled ? PlainAverage(*band, factor, x, y - kFirstRow) : 0x12345678;
        ASSERT_EQ(got, want) << "factor " << factor << " at " << x << "," << y;
      }
  }
}
