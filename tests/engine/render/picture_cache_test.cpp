/*
 * Runs the picture cache against a folder on disk and judges it by two things: the files it leaves
 * there and its counts of pictures read and rasterised. PixelsOf is the way in: it looks for an
 * entry by content hash and raster size, and draws the sprite and writes the entry when no sound
 * one is found. Calling Open again on the same folder stands for the next start of the program.
 * The helpers build sprites that differ by one colour channel and spoil or compare files byte for
 * byte.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "support/PictureCacheTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A sprite whose content (and so cache entry) differs with `shade`.
std::unique_ptr<Sprite> Square(int shade) {
  const Color color = Color::FromBytes(static_cast<uint8_t>(shade), 40, 200);
  return Sprite::FromShapes("Square", 64, 64, {0.5f, 0.5f},
                            {VectorShape::Rect(0, 0, 64, 64, color), VectorShape::Ellipse(8, 8, 48, 48, Color::White())});
}

RasterSize Size(int side) { return PictureSize::For(64, 64, static_cast<float>(side), static_cast<float>(side)); }

// Pitch has to match before memcmp, which compares whole rows of pitch bytes, any padding
// included.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  return a.w == b.w && a.h == b.h && a.pitch == b.pitch &&
         std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  // The stream is a temporary, so it is closed and its bytes are in the file before the next
  // statement reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

using PictureCacheTest = testing_support::PictureCacheTest;

TEST_F(PictureCacheTest, APictureDrawnOnceIsReadBackTheSameInTheNextRun) {
  const auto sprite = Square(10);
  const SurfacePtr drawn = PictureCache::PixelsOf(*sprite, Size(90));
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(fs::exists(PictureCache::FileOf(sprite->contentHash(), Size(90))));

  PictureCache::Open(folder);  // the next start
  // A new sprite object with the same shapes must find the entry, so the key is the content and
  // not the object. Open leaves the counts standing: the one rasterised below is from before it.
  const SurfacePtr read = PictureCache::PixelsOf(*Square(10), Size(90));
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(SamePixels(*drawn, *read));
  EXPECT_EQ(PictureCache::counts().rasterised, 1);
  EXPECT_EQ(PictureCache::counts().read, 1);

  // Another size or another content is another picture.
  PictureCache::PixelsOf(*sprite, Size(45));
  PictureCache::PixelsOf(*Square(11), Size(90));
  EXPECT_EQ(PictureCache::counts().rasterised, 3);
}

// Every way a file can fail to be the picture asked for: each is passed over, drawn afresh and
// its entry replaced by a sound one.
TEST_F(PictureCacheTest, ADamagedOrForeignEntryIsNeverUsedAndIsReplaced) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
  };
  // With a 40 byte header before 64 x 64 x 4 = 16384 bytes of pixels, the changed middle byte,
  // 16424 / 2 = 8212, falls well inside the pixels, while offsets 0 to 24 fall in the header.
  const Case cases[] = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut inside the header", [](const std::string& bytes) { return bytes.substr(0, 20); }},
      {"cut inside the pixels", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 7); }},
      {"longer than its pixels", [](const std::string& bytes) { return bytes + "x"; }},
      {"a pixel changed", [](const std::string& bytes) { std::string b = bytes; b[b.size() / 2] ^= 0x40; return b; }},
      {"another program's file", [](const std::string& bytes) { std::string b = bytes; b.replace(0, 4, "\x89PNG"); return b; }},
      {"another rasteriser's", [](const std::string& bytes) { std::string b = bytes; b[8] ^= 0x7f; return b; }},
      {"another size in its header", [](const std::string& bytes) { std::string b = bytes; b[12] ^= 1; return b; }},
      {"another content in its header", [](const std::string& bytes) { std::string b = bytes; b[24] ^= 1; return b; }},
      {"a pixel count that would overrun", [](const std::string& bytes) { std::string b = bytes; b[23] = '\x7f'; return b; }},
  };
  const auto sprite = Square(20);
  const SurfacePtr sound = PictureCache::PixelsOf(*sprite, Size(64));
  const fs::path file = PictureCache::FileOf(sprite->contentHash(), Size(64));
  const std::string good = ReadAll(file);
  // Stops the test if no entry was written; the cases below index into these bytes and would run
  // past the end of an empty string.
  ASSERT_GT(good.size(), 64u * 64u * 4u);
  for (const Case& c : cases) {
    // Each case spoils the good bytes anew, so damage from one does not add to the next.
    WriteAll(file, c.spoil(good));
    PictureCache::ResetCounts();
    const SurfacePtr pixels = PictureCache::PixelsOf(*sprite, Size(64));
    ASSERT_NE(pixels, nullptr) << c.what;
    EXPECT_TRUE(SamePixels(*pixels, *sound)) << c.what;
    EXPECT_EQ(PictureCache::counts().read, 0) << c.what;
    EXPECT_EQ(PictureCache::counts().rasterised, 1) << c.what;
    // Byte equality also requires that writing the same picture twice gives the same file.
    EXPECT_EQ(ReadAll(file), good) << c.what << ": the entry is whole again";
  }
}

TEST_F(PictureCacheTest, TheFolderStaysWithinItsBoundDroppingTheOldestFirst) {
  const uintmax_t entry = 40 + 64u * 64u * 4u;
  // Room for exactly three entries, so writing five must drop the first two.
  PictureCache::Open(folder, 3 * entry);
  std::vector<fs::path> files;
  for (int shade = 0; shade < 5; ++shade) {
    const auto sprite = Square(shade);
    PictureCache::PixelsOf(*sprite, Size(64));
    files.push_back(PictureCache::FileOf(sprite->contentHash(), Size(64)));
  }
  EXPECT_FALSE(fs::exists(files[0]));
  EXPECT_FALSE(fs::exists(files[1]));
  for (int kept = 2; kept < 5; ++kept) EXPECT_TRUE(fs::exists(files[kept])) << kept;

  // A later run counts what the folder already holds, by the time each was written; a file
  // that is not a picture is left be.
  const auto now = fs::file_time_type::clock::now();
  // Written moments apart, the files could share a time. Set to 8, 7 and 6 hours ago, files[2] is
  // plainly the oldest.
  for (int kept = 2; kept < 5; ++kept) fs::last_write_time(files[kept], now - std::chrono::hours(10 - kept));
  WriteAll(folder / "notes.txt", "not a picture");
  PictureCache::Open(folder, 3 * entry);
  const auto sprite = Square(9);
  PictureCache::PixelsOf(*sprite, Size(64));
  EXPECT_FALSE(fs::exists(files[2]));
  // Were the 13 bytes of notes.txt counted, three entries would already pass the bound and
  // files[3] would go as well.
  EXPECT_TRUE(fs::exists(files[3]));
  EXPECT_TRUE(fs::exists(PictureCache::FileOf(sprite->contentHash(), Size(64))));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST_F(PictureCacheTest, WithoutAFolderOrWithAReadOnlyOnePicturesAreStillDrawn) {
  PictureCache::Close();
  EXPECT_NE(PictureCache::PixelsOf(*Square(30), Size(64)), nullptr);
  EXPECT_EQ(PictureCache::counts().rasterised, 1);

  PictureCache::Open(folder);
  // Without write permission the folder can still be looked through, but no entry can be created
  // in it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const auto sprite = Square(31);
  EXPECT_NE(PictureCache::PixelsOf(*sprite, Size(64)), nullptr);
  fs::permissions(folder, fs::perms::owner_all);
  // Permission bits do not stop root from writing, so the missing entry is checked only for other
  // users.
  if (::geteuid() != 0) {
    EXPECT_FALSE(fs::exists(PictureCache::FileOf(sprite->contentHash(), Size(64))));
  }
}

}  // namespace
