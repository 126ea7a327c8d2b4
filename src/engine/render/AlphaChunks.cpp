/*
 * Sorts a picture's texels into runs by alpha, in one pass over its rows. Of notes in rowStarts_
 * where a row begins, then AddRow classifies the row's chunks with KindOf and hands each stretch
 * of one kind to AddRun, which adds it to the shared runs_.
 */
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
  chunks.rowStarts_.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    chunks.rowStarts_.push_back(static_cast<uint32_t>(chunks.runs_.size()));
    chunks.AddRow(reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(texels) +
                                                    static_cast<ptrdiff_t>(y) * pitch),
                  width);
  }
  // Closes the last row, as RunsOf(y) reads entry y + 1 for the end.
  chunks.rowStarts_.push_back(static_cast<uint32_t>(chunks.runs_.size()));
  chunks.runs_.shrink_to_fit();
  return chunks;
}

// The row's chunks, a run of one kind at a time; short clear or opaque runs join the mixed ones.
void AlphaChunks::AddRow(const uint32_t* row, int width) {
  int start = 0;
  Kind kind = Kind::Mixed;
  for (int at = 0; at < width; at += kChunk) {
    const Kind next = KindOf(row + at, std::min(kChunk, width - at));
    if (at > 0 && next != kind) {
      AddRun(start, at, kind);
      start = at;
    }
    kind = next;
  }
  AddRun(start, width, kind);
}

void AlphaChunks::AddRun(int start, int end, Kind kind) {
  // With 16 clear texels and then 32 opaque ones, the clear run is under 32 and turns mixed, while
  // the opaque one stays.
  if (kind != Kind::Mixed && end - start < kShortestRun * kChunk) kind = Kind::Mixed;
  // Of has just pushed this row's start, so a run is never joined to the row above.
  const bool rowHasRuns = runs_.size() > rowStarts_.back();
  if (rowHasRuns && runs_.back().kind == kind)
    runs_.back().end = end;
  else
    runs_.push_back({end, kind});
}

}  // namespace engine
