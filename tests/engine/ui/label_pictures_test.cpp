/*
 * Checks that a rendered label is stored on disk and comes back identical, and that a damaged
 * entry is redrawn. Each test renders through the rasterizer, then reads the cache's counters to
 * tell a label read from disk from one drawn anew. The style and text make a key, the key names
 * the file, and the second test uses that path to spoil the bytes directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextRasterizer.h"
#include "support/PictureCacheTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Row by row: the font engine pads its rows, a picture read back has them packed.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  // The sizes are known to match here, so the row length of `a` holds for both. It counts 4 bytes
  // a pixel and leaves out the padding, whose contents mean nothing.
  for (int row = 0; row < a.h; ++row)
    if (std::memcmp(static_cast<const Uint8*>(a.pixels) + row * a.pitch, static_cast<const Uint8*>(b.pixels) + row * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

// A file that cannot be opened gives an empty string, which the size check in the damage test then
// catches.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LabelStyle Outlined() {
  LabelStyle style;
  style.pixelSize = 40;
  style.color = Color::White();
  style.outline = 3;
  style.outlineColor = {0.2f, 0.1f, 0.3f, 1};
  return style;
}

class LabelPicturesTest : public testing_support::PictureCacheTest {
 protected:
  void SetUp() override {
    PictureCacheTest::SetUp();
    font = Font::Default();
    // Skipping inside SetUp also keeps the test body from running, so the tests may dereference
    // `font` freely.
    if (!font) GTEST_SKIP() << "no font to draw with";
  }

  std::shared_ptr<const Font> font;
};

TEST_F(LabelPicturesTest, ALabelDrawnOnceIsReadBackTheSameAndAnyChangeIsDrawnAfresh) {
  const SurfacePtr drawn = TextRasterizer::Render(*font, "StoryPick", Outlined());
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->format->format, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_EQ(PictureCache::counts().labelsRead, 0);

  PictureCache::Open(folder);  // the next start
  const SurfacePtr read = TextRasterizer::Render(*font, "StoryPick", Outlined());
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(SamePixels(*drawn, *read));
  EXPECT_EQ(PictureCache::counts().labelsRead, 1);

  struct Change {
    const char* what;
    std::string text;
    std::function<void(LabelStyle&)> restyle;
  };
  // Each row departs from Outlined() in one thing, such as size 40 to 41 or outline 3 to 2, so a
  // failure names the very input missing from the key.
  const Change changes[] = {
      {"text", "StoryPicks", [](LabelStyle&) {}},
      {"size", "StoryPick", [](LabelStyle& s) { s.pixelSize = 41; }},
      {"outline", "StoryPick", [](LabelStyle& s) { s.outline = 2; }},
      {"outline colour", "StoryPick", [](LabelStyle& s) { s.outlineColor.g = 0.5f; }},
      {"colour", "StoryPick", [](LabelStyle& s) { s.color.b = 0.5f; }},
      {"wrapping", "StoryPick", [](LabelStyle& s) { s.wrapWidth = 100; }},
      {"line alignment", "StoryPick", [](LabelStyle& s) { s.lineAlignment = 1; }},
  };
  for (const Change& change : changes) {
    LabelStyle style = Outlined();
    change.restyle(style);
    EXPECT_NE(TextRasterizer::KeyOf(*font, change.text, style), TextRasterizer::KeyOf(*font, "StoryPick", Outlined()))
        << change.what;
  }
  // The alpha of the colour is applied when the label is drawn, so it is the same picture.
  LabelStyle faded = Outlined();
  faded.color.a = 0.5f;
  EXPECT_EQ(TextRasterizer::KeyOf(*font, "StoryPick", faded), TextRasterizer::KeyOf(*font, "StoryPick", Outlined()));
}

// A label's size is only in its header, so a header that lies about it must not be believed.
TEST_F(LabelPicturesTest, ADamagedLabelEntryIsNeverUsedAndIsReplaced) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> spoil;
  };
  // The offsets are tied to the header's layout: bytes 12 and 14 belong to one side, 16 to 19 to
  // the other. XOR is used where the old byte is unknown, since it is sure to change it.
  const Case cases[] = {
      {"cut inside the pixels", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 7); }},
      {"a pixel changed", [](const std::string& bytes) { std::string b = bytes; b[b.size() / 2] ^= 0x40; return b; }},
      {"a wider size in its header", [](const std::string& bytes) { std::string b = bytes; b[12] ^= 2; return b; }},
      {"a side no label has", [](const std::string& bytes) { std::string b = bytes; b[14] = '\x7f'; return b; }},
      {"a zero side", [](const std::string& bytes) { std::string b = bytes; b.replace(16, 4, 4, '\0'); return b; }},
  };
  const LabelStyle style = Outlined();
  const SurfacePtr sound = TextRasterizer::Render(*font, "Next", style);
  ASSERT_NE(sound, nullptr);
  const fs::path file = PictureCache::LabelFileOf(TextRasterizer::KeyOf(*font, "Next", style));
  const std::string good = ReadAll(file);
  // Guards the fixed offsets and the cut of 7 bytes in the cases above.
  ASSERT_GT(good.size(), 40u);
  for (const Case& c : cases) {
    // Every case spoils the good bytes, so damage does not pile up. The temporary stream closes at
    // the end of this statement, which puts the bytes in the file before Render looks for them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.spoil(good);
    PictureCache::ResetCounts();
    const SurfacePtr pixels = TextRasterizer::Render(*font, "Next", style);
    ASSERT_NE(pixels, nullptr) << c.what;
    EXPECT_TRUE(SamePixels(*pixels, *sound)) << c.what;
    EXPECT_EQ(PictureCache::counts().labelsRead, 0) << c.what;
    // Comparing whole files also requires that the same label is written as the same bytes each
    // time.
    EXPECT_EQ(ReadAll(file), good) << c.what << ": the entry is whole again";
  }
}

}  // namespace
