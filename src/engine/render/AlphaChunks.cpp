#include "engine/render/AlphaChunks.h"

#include <algorithm>

namespace engine {

namespace {

AlphaChunks::Kind KindOf(const uint32_t* texels, int count) {
  uint32_t all = 0xFF000000u, any = 0;
  for (int i = 0; i < count; ++i) {
    all &= texels[i];
    any |= texels[i];
  }
  if ((any >> 24) == 0) return AlphaChunks::Kind::Clear;
  return (all >> 24) == 0xFF ? AlphaChunks::Kind::Opaque : AlphaChunks::Kind::Mixed;
}

}  // namespace

AlphaChunks AlphaChunks::Of(const uint32_t* texels, int pitch, int width, int height) {
  AlphaChunks chunks;
  if (width <= 0 || height <= 0) return chunks;
  chunks.perRow_ = (width + kChunk - 1) / kChunk;
  chunks.kinds_.resize(static_cast<size_t>(chunks.perRow_) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(texels) +
                                                            static_cast<ptrdiff_t>(y) * pitch);
    for (int chunk = 0; chunk < chunks.perRow_; ++chunk) {
      const int first = chunk * kChunk;
      chunks.kinds_[chunks.Index(chunk, y)] = KindOf(row + first, std::min(kChunk, width - first));
    }
  }
  return chunks;
}

int AlphaChunks::RunEnd(int x, int y, int end) const {
  const Kind kind = KindAt(x, y);
  int chunk = x / kChunk + 1;
  while (chunk * kChunk < end && kinds_[Index(chunk, y)] == kind) ++chunk;
  return std::min(end, chunk * kChunk);
}

}  // namespace engine
