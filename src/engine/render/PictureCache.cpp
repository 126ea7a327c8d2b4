#include "engine/render/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/render/ContentHash.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'S', 'P', 'I', 'C'};
// The layout of a picture file; goes up when it changes.
constexpr uint32_t kFormat = 1;
constexpr const char* kExtension = ".pic";
// A label is at most this many pixels wide or high: a header that says more is not a label's.
constexpr uint32_t kLongestLabelSide = 16384;

// Written and read as it lies in memory: every machine the game runs on is little-endian.
struct Header {
  char magic[4];
  uint32_t format;
  uint32_t rasterizer;
  uint32_t width;
  uint32_t height;
  uint32_t pixelBytes;
  uint64_t content;
  uint64_t checksum;
};
static_assert(sizeof(Header) == 40);

uint32_t PixelBytes(const RasterSize& size) { return static_cast<uint32_t>(size.width) * static_cast<uint32_t>(size.height) * 4; }

// The header a picture of that content and size has, before its checksum.
Header Expected(uint64_t content, const RasterSize& size) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormat;
  header.rasterizer = ShapeRasterizer::kVersion;
  header.width = static_cast<uint32_t>(size.width);
  header.height = static_cast<uint32_t>(size.height);
  header.pixelBytes = PixelBytes(size);
  header.content = content;
  return header;
}

bool SameKey(const Header& a, const Header& b) {
  return std::memcmp(a.magic, b.magic, sizeof a.magic) == 0 && a.format == b.format && a.rasterizer == b.rasterizer &&
         a.width == b.width && a.height == b.height && a.pixelBytes == b.pixelBytes && a.content == b.content;
}

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using ReadFile = std::unique_ptr<std::FILE, FileClose>;

SurfacePtr NewRaster(const RasterSize& size) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The pixels after a header that matched: all of them, nothing after, summing to its checksum.
SurfacePtr ReadPixels(std::FILE* in, const Header& header) {
  const RasterSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
  SurfacePtr pixels = NewRaster(size);
  // A raster's rows are packed (4 bytes a pixel, pitch = width * 4), so the pixels are one block.
  if (!pixels || pixels->pitch != size.width * 4 || std::fread(pixels->pixels, 1, header.pixelBytes, in) != header.pixelBytes ||
      std::fgetc(in) != EOF || ContentHash::Of(pixels->pixels, header.pixelBytes) != header.checksum)
    return nullptr;
  return pixels;
}

}  // namespace

PictureCache::State& PictureCache::state() {
  static State state;
  return state;
}

void PictureCache::Open(const fs::path& folder, uintmax_t boundBytes) {
  Close();
  State& s = state();
  s.folder = folder;
  s.boundBytes = boundBytes;
  std::error_code failure;
  fs::create_directories(folder, failure);
  s.writable = !failure;
}

void PictureCache::Close() {
  const Counts counts = state().counts;
  state() = State{};
  state().counts = counts;
}

fs::path PictureCache::FileOf(uint64_t content, const RasterSize& size) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(content), size.width, size.height,
                kExtension);
  return state().folder / name;
}

SurfacePtr PictureCache::PixelsOf(const Sprite& sprite, const RasterSize& size) {
  if (!sprite.isVector() || size.empty()) return nullptr;
  if (SurfacePtr stored = Stored(sprite, size)) return stored;
  SurfacePtr pixels = sprite.Rasterize(size);
  if (pixels) KeepDrawn(sprite, size, *pixels);
  return pixels;
}

void PictureCache::KeepDrawn(const Sprite& sprite, const RasterSize& size, const SDL_Surface& pixels) {
  State& s = state();
  ++s.counts.rasterised;
  if (s.folder.empty() || !s.writable) return;
  const fs::path file = FileOf(sprite.contentHash(), size);
  if (!Write(file, sprite.contentHash(), size, pixels)) return;
  ++s.counts.written;
  Keep(file);
}

SurfacePtr PictureCache::Stored(const Sprite& sprite, const RasterSize& size) {
  State& s = state();
  if (!sprite.isVector() || size.empty() || s.folder.empty()) return nullptr;
  SurfacePtr pixels = Read(FileOf(sprite.contentHash(), size), sprite.contentHash(), size);
  if (pixels) ++s.counts.read;
  return pixels;
}

SurfacePtr PictureCache::StoredLabel(uint64_t content) {
  State& s = state();
  if (s.folder.empty()) return nullptr;
  SurfacePtr pixels = ReadLabel(LabelFileOf(content), content);
  if (pixels) ++s.counts.labelsRead;
  return pixels;
}

void PictureCache::StoreLabel(uint64_t content, const SDL_Surface& pixels) {
  const RasterSize size{pixels.w, pixels.h};
  if (!keeps() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || size.empty() || size.width > int(kLongestLabelSide) ||
      size.height > int(kLongestLabelSide))
    return;
  // The font engine pads its rows; the file holds them packed, as pictures are.
  const SurfacePtr packed = NewRaster(size);
  if (!packed || packed->pitch != size.width * 4) return;
  for (int row = 0; row < size.height; ++row)
    std::memcpy(static_cast<Uint8*>(packed->pixels) + row * packed->pitch,
                static_cast<const Uint8*>(pixels.pixels) + row * pixels.pitch, static_cast<size_t>(size.width) * 4);
  const fs::path file = LabelFileOf(content);
  if (Write(file, content, size, *packed)) Keep(file);
}

fs::path PictureCache::LabelFileOf(uint64_t content) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-label%s", static_cast<unsigned long long>(content), kExtension);
  return state().folder / name;
}

bool PictureCache::Holds(const Sprite& sprite, const RasterSize& size) {
  std::error_code failure;
  return !state().folder.empty() && fs::exists(FileOf(sprite.contentHash(), size), failure);
}

SurfacePtr PictureCache::Read(const fs::path& file, uint64_t content, const RasterSize& size) {
  ReadFile in(std::fopen(file.c_str(), "rb"));
  Header header{};
  if (!in || std::fread(&header, sizeof header, 1, in.get()) != 1 || !SameKey(header, Expected(content, size))) return nullptr;
  return ReadPixels(in.get(), header);
}

// A label's size is in its header, taken when the rest of the header is the label's and the
// size is one a label can have.
SurfacePtr PictureCache::ReadLabel(const fs::path& file, uint64_t content) {
  ReadFile in(std::fopen(file.c_str(), "rb"));
  Header header{};
  if (!in || std::fread(&header, sizeof header, 1, in.get()) != 1) return nullptr;
  if (header.width == 0 || header.height == 0 || header.width > kLongestLabelSide || header.height > kLongestLabelSide)
    return nullptr;
  const RasterSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
  if (!SameKey(header, Expected(content, size))) return nullptr;
  return ReadPixels(in.get(), header);
}

// Into a file of its own first, renamed over the entry once whole, so a run that stops halfway
// leaves no half picture under the entry's name.
bool PictureCache::Write(const fs::path& file, uint64_t content, const RasterSize& size, const SDL_Surface& pixels) {
  if (pixels.pitch != size.width * 4) return false;
  Header header = Expected(content, size);
  header.checksum = ContentHash::Of(pixels.pixels, header.pixelBytes);
  fs::path partial = file;
  partial += ".part";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  bool written = out && std::fwrite(&header, sizeof header, 1, out) == 1 &&
                 std::fwrite(pixels.pixels, 1, header.pixelBytes, out) == header.pixelBytes;
  if (out && std::fclose(out) != 0) written = false;
  std::error_code failure;
  if (written) fs::rename(partial, file, failure);
  if (!written || failure) {
    fs::remove(partial, failure);
    // A folder that takes no writes (read-only data, a full disk) is only read from this run.
    state().writable = false;
    return false;
  }
  return true;
}

void PictureCache::Keep(const fs::path& file) {
  State& s = state();
  if (!s.listed) List();
  std::error_code failure;
  const uintmax_t bytes = fs::file_size(file, failure);
  if (failure) return;
  auto same = std::find_if(s.kept.begin(), s.kept.end(), [&file](const Kept& kept) { return kept.file == file; });
  if (same != s.kept.end()) {
    s.keptBytes -= same->bytes;
    s.kept.erase(same);
  }
  s.kept.push_back({file, bytes, fs::last_write_time(file, failure)});
  s.keptBytes += bytes;
  Trim();
}

// The pictures already in the folder, oldest first; files of other names are not the cache's.
void PictureCache::List() {
  State& s = state();
  s.listed = true;
  std::error_code failure;
  for (fs::directory_iterator it(s.folder, failure), end; !failure && it != end; it.increment(failure)) {
    if (it->path().extension() != kExtension) continue;
    std::error_code unreadable;
    const uintmax_t bytes = it->file_size(unreadable);
    const fs::file_time_type written = it->last_write_time(unreadable);
    if (unreadable) continue;
    s.kept.push_back({it->path(), bytes, written});
    s.keptBytes += bytes;
  }
  std::sort(s.kept.begin(), s.kept.end(), [](const Kept& a, const Kept& b) {
    return a.written != b.written ? a.written < b.written : a.file < b.file;
  });
}

// The newest picture stays even when it alone is past the bound: it is the one about to be used.
void PictureCache::Trim() {
  State& s = state();
  size_t dropped = 0;
  while (s.keptBytes > s.boundBytes && s.kept.size() - dropped > 1) {
    const Kept& oldest = s.kept[dropped++];
    std::error_code failure;
    fs::remove(oldest.file, failure);
    s.keptBytes -= oldest.bytes;
  }
  s.kept.erase(s.kept.begin(), s.kept.begin() + static_cast<long>(dropped));
}

}  // namespace engine
