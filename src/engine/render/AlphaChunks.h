#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// What the alphas of a picture's texels are, row by row, in runs of kChunk texels at a time:
// all 0, all 255, or a mix. A blended copy leaves the pixels under a clear run as they are and
// copies an opaque run whole, so it need not read the one nor weigh the other: a picture's clear
// margins (most of a raindrop overlay, of a character's bounding box) and its opaque insides
// come in such runs.
class AlphaChunks {
 public:
  enum class Kind : uint8_t { Clear, Opaque, Mixed };
  static constexpr int kChunk = 16;
  // A clear or opaque run shorter than this many chunks counts as mixed: the blend passes over
  // such texels nearly as fast, and a row cut into many short runs would cost more to walk.
  static constexpr int kShortestRun = 2;

  struct Run {
    int end;  // the texel past it
    Kind kind;
  };

  // None known.
  AlphaChunks() = default;
  // Of ARGB8888 texels, rows `pitch` bytes apart.
  static AlphaChunks Of(const uint32_t* texels, int pitch, int width, int height);

  bool known() const { return !rowStarts_.empty(); }
  // Row y's runs, left to right; the last ends at the row's end.
  std::span<const Run> RunsOf(int y) const {
    return {runs_.data() + rowStarts_[static_cast<size_t>(y)], runs_.data() + rowStarts_[static_cast<size_t>(y) + 1]};
  }

 private:
  void AddRow(const uint32_t* row, int width);
  // The texels [start, end) of the row being added, joined to its last run when of its kind.
  void AddRun(int start, int end, Kind kind);

  std::vector<Run> runs_;
  std::vector<uint32_t> rowStarts_;  // where each row's runs begin in runs_, and one past the last
};

}  // namespace engine
