#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What the alphas of a picture's texels are, kChunk texels of a row at a time: all 0, all 255,
// or a mix. A blended copy leaves the pixels under a clear chunk as they are and copies an
// opaque chunk whole, so it need not read the one nor weigh the other: a picture's clear
// margins (most of a raindrop overlay, of a character's bounding box) and its opaque insides
// come in such runs.
class AlphaChunks {
 public:
  enum class Kind : uint8_t { Clear, Opaque, Mixed };
  static constexpr int kChunk = 16;

  // None known: every chunk reads as mixed.
  AlphaChunks() = default;
  // Of ARGB8888 texels, rows `pitch` bytes apart.
  static AlphaChunks Of(const uint32_t* texels, int pitch, int width, int height);

  bool known() const { return !kinds_.empty(); }
  // The kind of the chunk that holds texel x of row y, and the texel past the run of chunks of
  // that kind from there, never past `end`.
  Kind KindAt(int x, int y) const { return kinds_[Index(x / kChunk, y)]; }
  int RunEnd(int x, int y, int end) const;

 private:
  size_t Index(int chunk, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(perRow_) + chunk; }

  int perRow_ = 0;
  std::vector<Kind> kinds_;
};

}  // namespace engine
