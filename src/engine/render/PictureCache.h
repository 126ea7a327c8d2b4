#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PictureSize.h"
#include "engine/render/SurfacePtr.h"

namespace engine {

class Sprite;

// Rasterised vector sprites and drawn text labels kept on disk between runs (the data folder's
// cache/), so a second start or a replayed level reads its pictures instead of drawing them
// again.
//
// One file a picture, named by the sprite's content hash and the raster's size
// (`<hash>-<width>x<height>.pic`; a label's is `<hash>-label.pic`, its size only in the
// header): a header (magic, file format, rasteriser version, the content hash and size again,
// the pixel bytes and their checksum) and the raw pixels, in the format textures are made in,
// so a read is one copy. A file is used only when every field of
// its header is what was asked for and the pixels sum to the checksum; anything else (a
// truncated write, another program's file, another rasteriser's pictures) is passed over and
// replaced by a fresh drawing. The folder is kept under a bound: once the pictures take more,
// the oldest written go first.
//
// A folder that cannot be written (read-only data) is still read from; nothing is written then.
class PictureCache {
 public:
  static constexpr uintmax_t kDefaultBoundBytes = 64ull * 1024 * 1024;

  // Keeps pictures in that folder from now on, made if missing. Until opened nothing is kept.
  static void Open(const std::filesystem::path& folder, uintmax_t boundBytes = kDefaultBoundBytes);
  static void Close();

  // The vector sprite's pixels at that raster size: a sound file of the folder, else drawn now
  // (and stored). Null for a raster sprite, or with an error line when drawing fails.
  static SurfacePtr PixelsOf(const Sprite& sprite, const RasterSize& size);
  // Only what the folder holds: null when the picture is not kept there (nothing is drawn).
  static SurfacePtr Stored(const Sprite& sprite, const RasterSize& size);
  // Whether the folder has a file of the picture's name (not read, so not known sound).
  static bool Holds(const Sprite& sprite, const RasterSize& size);
  // Stores pixels of the picture drawn elsewhere (a band at a time), counted as drawn.
  static void KeepDrawn(const Sprite& sprite, const RasterSize& size, const SDL_Surface& pixels);
  // A text label's pixels, kept under what its text, font and style hash to (`content`,
  // TextRasterizer's), whatever their size: null when the folder holds none.
  static SurfacePtr StoredLabel(uint64_t content);
  // Keeps a label's pixels (ARGB8888, as labels are drawn) under that content.
  static void StoreLabel(uint64_t content, const SDL_Surface& pixels);
  // Whether pictures drawn now are kept to be read back: the folder is open and takes writes.
  static bool keeps() { return !state().folder.empty() && state().writable; }

  // How pictures were come by since the run started (or the counts were reset): what tests
  // and benchmarks watch.
  struct Counts {
    int rasterised = 0;
    int read = 0;
    int written = 0;
    int labelsRead = 0;
  };
  static Counts counts() { return state().counts; }
  static void ResetCounts() { state().counts = {}; }
  // The file a picture is kept in (tests look at it).
  static std::filesystem::path FileOf(uint64_t content, const RasterSize& size);
  static std::filesystem::path LabelFileOf(uint64_t content);

 private:
  struct Kept {
    std::filesystem::path file;
    uintmax_t bytes;
    std::filesystem::file_time_type written;
  };
  struct State {
    std::filesystem::path folder;
    uintmax_t boundBytes = kDefaultBoundBytes;
    bool writable = false;
    // What the folder holds, oldest first; read from the folder at the first write.
    bool listed = false;
    std::vector<Kept> kept;
    uintmax_t keptBytes = 0;
    Counts counts;
  };
  static State& state();
  static SurfacePtr Read(const std::filesystem::path& file, uint64_t content, const RasterSize& size);
  static SurfacePtr ReadLabel(const std::filesystem::path& file, uint64_t content);
  static bool Write(const std::filesystem::path& file, uint64_t content, const RasterSize& size, const SDL_Surface& pixels);
  static void Keep(const std::filesystem::path& file);
  static void List();
  static void Trim();
};

}  // namespace engine
