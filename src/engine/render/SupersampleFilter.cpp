#include "engine/render/SupersampleFilter.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// The average of a block of `count` pixels whose byte sums are those, divided back by its
// alpha; a block with no alpha at all is clear whatever its colour bytes.
uint32_t Unpremultiplied(const uint32_t (&sum)[4], int count) {
  if (sum[3] == 0) return 0;
  uint32_t pixel = (sum[3] / count) << 24;
  for (int c = 0; c < 3; ++c) pixel |= std::min<uint32_t>(255, sum[c] * 255 / sum[3]) << (8 * c);
  return pixel;
}

// One pixel alone: its own alpha divides it back (the common case of a block of one colour).
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  const uint32_t sum[4] = {pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF, alpha};
  return Unpremultiplied(sum, 1);
}

template <int kFactor>
uint32_t BlockAverage(const uint8_t* block, int pitch) {
  const uint32_t first = *reinterpret_cast<const uint32_t*>(block);
  bool uniform = true;
  uint32_t sum[4] = {0, 0, 0, 0};
  for (int y = 0; y < kFactor; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(block + y * pitch);
    for (int x = 0; x < kFactor; ++x) {
      const uint32_t pixel = row[x];
      uniform &= pixel == first;
      for (int c = 0; c < 4; ++c) sum[c] += (pixel >> (8 * c)) & 0xFF;
    }
  }
  // The same pixels throughout average to that pixel: the sums are kFactor squared times its
  // bytes, and the divisions give the same quotients.
  if (uniform) return Unpremultiplied(first);
  return Unpremultiplied(sum, kFactor * kFactor);
}

template <int kFactor>
void AverageRows(const SDL_Surface& band, SDL_Surface& small, int firstRow, int rows) {
  for (int y = 0; y < rows; ++y) {
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(small.pixels) + (firstRow + y) * small.pitch);
    const uint8_t* in = static_cast<const uint8_t*>(band.pixels) + y * kFactor * band.pitch;
    for (int x = 0; x < small.w; ++x) out[x] = BlockAverage<kFactor>(in + x * kFactor * 4, band.pitch);
  }
}

}  // namespace

void SupersampleFilter::Average(const SDL_Surface& band, SDL_Surface& small, int factor, int firstRow, int rows) {
  switch (factor) {
    case 1: AverageRows<1>(band, small, firstRow, rows); break;
    case 2: AverageRows<2>(band, small, firstRow, rows); break;
    default: AverageRows<3>(band, small, firstRow, rows); break;
  }
}

}  // namespace engine
