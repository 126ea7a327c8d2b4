#include <gtest/gtest.h>

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> AssetSprite(const std::string& path) {
  std::string error;
  const std::filesystem::path file = std::filesystem::path(STORYPICK_SOURCE_DIR) / "assets/Sprites" / (path + ".json");
  std::shared_ptr<Sprite> sprite = Sprite::LoadAsset(file, file.stem().string(), error);
  EXPECT_TRUE(sprite) << error;
  return sprite;
}

// The raster a picture drawn at that size on the target gets.
RasterSize DrawnAt(const Sprite& sprite, float drawnWidth, float drawnHeight) {
  return PictureSize::For(sprite.width(), sprite.height(), drawnWidth, drawnHeight);
}

SurfacePtr RasterOf(const Sprite& sprite, const RasterSize& size, long bandPixels) {
  return ShapeRasterizer::Rasterize(sprite.shapes(), sprite.height(), size, bandPixels);
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h || a.pitch != b.pitch) return false;
  return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}

// Counts the bytes SDL holds through its allocator while alive, and the most at once.
class SdlMemoryWatch {
 public:
  SdlMemoryWatch() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    watch_ = this;
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
  }
  ~SdlMemoryWatch() {
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
    watch_ = nullptr;
  }
  long peakBytes() const { return peak_; }

 private:
  static void Add(void* block) {
    if (!block) return;
    watch_->held_ += static_cast<long>(malloc_usable_size(block));
    watch_->peak_ = std::max(watch_->peak_, watch_->held_);
  }
  static void Remove(void* block) {
    if (block) watch_->held_ -= static_cast<long>(malloc_usable_size(block));
  }
  static void* Malloc(size_t size) {
    void* block = watch_->malloc_(size);
    Add(block);
    return block;
  }
  static void* Calloc(size_t count, size_t size) {
    void* block = watch_->calloc_(count, size);
    Add(block);
    return block;
  }
  static void* Realloc(void* old, size_t size) {
    Remove(old);
    void* block = watch_->realloc_(old, size);
    Add(block ? block : old);
    return block;
  }
  static void Free(void* block) {
    Remove(block);
    watch_->free_(block);
  }

  static inline SdlMemoryWatch* watch_ = nullptr;
  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
  long held_ = 0;
  long peak_ = 0;
};

}  // namespace

// Bands of a few rows, of one row, and bands that do not divide the raster evenly: shapes
// crossing a band's edge (rain streaks, rounded panel corners, a star's points) come out as
// they do drawn in one piece, at the sizes the game draws them at.
TEST(ShapeRasterizerTest, PicturesDrawnInBandsHaveThePixelsOfOnePiece) {
  struct Case {
    const char* sprite;
    float drawnWidth, drawnHeight;
  };
  for (const Case& c : {Case{"Props/Rain", 751, 1038}, Case{"UI/PanelComplete", 440, 640}, Case{"UI/IconStar", 60, 60},
                        Case{"Scenery/Level1/Wallpaper", 666, 601}}) {
    const std::shared_ptr<Sprite> sprite = AssetSprite(c.sprite);
    ASSERT_TRUE(sprite);
    const RasterSize size = DrawnAt(*sprite, c.drawnWidth, c.drawnHeight);
    const SurfacePtr whole = RasterOf(*sprite, size, 1L << 40);
    ASSERT_TRUE(whole);
    ASSERT_EQ(ShapeRasterizer::BandRows(size, 1L << 40), size.height);
    for (long bandPixels : {1L, 37L * 9 * size.width, ShapeRasterizer::kBandPixels}) {
      const SurfacePtr banded = RasterOf(*sprite, size, bandPixels);
      ASSERT_TRUE(banded);
      EXPECT_TRUE(SamePixels(*whole, *banded)) << c.sprite << " in bands of " << ShapeRasterizer::BandRows(size, bandPixels)
                                               << " rows";
    }
  }
}

// The rain overlay at a 540x960 window (831x1147, drawn with 2x2 samples a pixel) once held
// 15 MB of samples and as much again for its largest blended triangle, on top of itself.
TEST(ShapeRasterizerTest, DrawingAFullScreenPictureHoldsLittleBesideIt) {
  const std::shared_ptr<Sprite> rain = AssetSprite("Props/Rain");
  ASSERT_TRUE(rain);
  const RasterSize size = DrawnAt(*rain, 751, 1038);
  ASSERT_EQ(size.width, 751);
  const long rasterBytes = size.pixels() * 4;
  long peak = 0;
  {
    SdlMemoryWatch watch;
    EXPECT_TRUE(RasterOf(*rain, size, ShapeRasterizer::kBandPixels));
    peak = watch.peakBytes();
  }
  // Beside the raster: a 2 MB band of samples, which the triangles are filled into directly
  // (SDL's renderer, with a surface for each triangle it blends, only for a mesh left to it).
  EXPECT_LE(peak - rasterBytes, 5L << 20) << "MB beside the raster: " << double(peak - rasterBytes) / (1 << 20);
}
