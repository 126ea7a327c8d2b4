/*
 * Pins down, by tables of cases, how large a raster is made for a sprite drawn at a given size,
 * and when one already made will do. For rounds the drawn size up to whole pixels, while Stepped
 * and Grown move on a ladder of scales so that small changes in size do not each need a new
 * raster. Covers, Fits and StandsIn then compare a raster at hand with the one wanted.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/PictureSize.h"

using namespace engine;

namespace {

struct SizeCase {
  const char* what;
  float nativeWidth, nativeHeight, drawnWidth, drawnHeight;
  int width, height;
};

// For and Stepped share a signature, so one checker takes either as a function pointer.
void ExpectSizes(const std::vector<SizeCase>& cases, RasterSize (*size)(float, float, float, float)) {
  for (const SizeCase& c : cases) {
    const RasterSize raster = size(c.nativeWidth, c.nativeHeight, c.drawnWidth, c.drawnHeight);
    EXPECT_EQ(raster.width, c.width) << c.what;
    EXPECT_EQ(raster.height, c.height) << c.what;
    // Rounding up may leave less than a pixel empty at the right: a raster 61 wide must hold
    // shapes at least 60 wide.
    EXPECT_GE(raster.scaleX * c.nativeWidth, static_cast<float>(raster.width) - 1) << c.what << ": the shapes fill the raster";
  }
}

TEST(PictureSizeTest, ARasterIsTheDrawnSizeToThePixelWithinTheLongestSide) {
  // The longest side is held to 2048 with the proportions kept: 2160 x 3840 becomes 1152 x 2048,
  // and the strip's 100 shrinks by 2048 / 4000 to 51.2, taken up to 52.
  ExpectSizes({{"drawn at its native size", 100, 100, 100, 100, 100, 100},
               {"a hair larger, from float noise", 100, 100, 100.05f, 100.05f, 100, 100},
               {"a fraction of a pixel more takes the pixel", 100, 100, 60.3f, 59.5f, 61, 60},
               {"half size", 100, 100, 50, 50, 50, 50},
               {"a tiny icon drawn large", 10, 5, 64, 32, 64, 32},
               {"each side on its own", 100, 100, 200, 50, 200, 50},
               {"the reference screen's background", 1080, 1920, 1080, 1920, 1080, 1920},
               {"a background on a half-size window", 1041, 939, 666.24f, 600.96f, 667, 601},
               {"twice the reference screen", 1080, 1920, 2160, 3840, 1152, 2048},
               {"a long strip", 4000, 100, 4000, 100, 2048, 52},
               {"an absurd scale", 10, 10, 1e30f, 1e30f, 2048, 2048}},
              PictureSize::For);
}

TEST(PictureSizeTest, AStepIsTheSmallestAtOrAboveTheDrawnSizeWithinTheLongestSide) {
  // The expected sizes are the native size times powers of the fourth root of two, rounded up. For
  // 60 of 100, the step 59.5 is too small and the next, 70.7, gives 71; 72 passes that and takes
  // 84.1, so 85.
  ExpectSizes({{"drawn at its native size", 100, 100, 100, 100, 100, 100},
               {"a hair larger, from float noise", 100, 100, 100.05f, 100.05f, 100, 100},
               {"half size", 100, 100, 50, 50, 50, 50},
               {"between steps takes the one above", 100, 100, 60, 60, 71, 71},
               {"just over a step takes the next", 100, 100, 72, 72, 85, 85},
               {"a tiny icon drawn large stays sharp", 10, 5, 64, 32, 68, 34},
               {"each side on its own", 100, 100, 200, 50, 200, 50},
               {"the reference screen's background", 1080, 1920, 1080, 1920, 1080, 1920},
               {"twice the reference screen", 1080, 1920, 2160, 3840, 1152, 2048},
               {"a long strip", 4000, 100, 4000, 100, 2048, 52},
               {"an absurd scale", 10, 10, 1e30f, 1e30f, 2048, 2048}},
              PictureSize::Stepped);
}

// A stand-in half the size grows to the drawn size; a scale on its way up to the step above,
// so it is not made again every frame; neither gets smaller on a side.
TEST(PictureSizeTest, APictureDrawnLargerGrowsToTheDrawnSizeOrByAStep) {
  struct Case {
    const char* what;
    RasterSize have;
    float drawnWidth, drawnHeight;
    int width, height;
  };
  // Doubling from 45 goes straight to 90, but going from 100 to 102 takes the step 118.9, so 119.
  // In the last case the width is drawn at only 60 and stays at 100.
  const Case cases[] = {
      {"outgrows a half-size stand-in", {45, 45}, 90, 90, 90, 90},
      {"a little larger", {100, 100}, 102, 102, 119, 119},
      {"wider only", {100, 100}, 60, 102, 100, 119},
  };
  for (const Case& c : cases) {
    const RasterSize grown = PictureSize::Grown(c.have, 100, 100, c.drawnWidth, c.drawnHeight);
    EXPECT_EQ(grown.width, c.width) << c.what;
    EXPECT_EQ(grown.height, c.height) << c.what;
  }
}

TEST(PictureSizeTest, NothingDrawnNeedsNoRaster) {
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float drawn : {0.0f, -5.0f, nan}) {
    EXPECT_TRUE(PictureSize::For(100, 100, drawn, 100).empty()) << drawn;
    EXPECT_TRUE(PictureSize::For(100, 100, 100, drawn).empty()) << drawn;
  }
  EXPECT_TRUE(PictureSize::For(0, 100, 100, 100).empty());
}

TEST(PictureSizeTest, WhichRasterDrawsWhichWantedSize) {
  struct Case {
    RasterSize have, want;
    bool covers, fits, standsIn;
  };
  // Each side counts by itself. Twice the wanted side still fits and 283 for 100 does not; half a
  // side is enough to stand in, but 40 of 100 is not, even with the other side full.
  const Case cases[] = {
      {{100, 100}, {100, 100}, true, true, true},
      {{141, 141}, {100, 100}, true, true, true},
      {{200, 200}, {100, 100}, true, true, true},
      {{283, 283}, {100, 100}, true, false, false},  // far too large to keep for this scene
      {{71, 71}, {100, 100}, false, false, true},    // a little blurred for a frame
      {{100, 40}, {100, 100}, false, false, false},
      {{100, 50}, {100, 100}, false, false, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.have.width) + "x" + std::to_string(c.have.height);
    EXPECT_EQ(PictureSize::Covers(c.have, c.want), c.covers) << what;
    EXPECT_EQ(PictureSize::Fits(c.have, c.want), c.fits) << what;
    EXPECT_EQ(PictureSize::StandsIn(c.have, c.want), c.standsIn) << what;
  }
  // The larger of each side is taken, giving 100 x 80, a size neither raster has.
  const RasterSize both = PictureSize::Union({100, 40, 1, 0.5f}, {60, 80, 0.7f, 1});
  EXPECT_EQ(both.width, 100);
  EXPECT_EQ(both.height, 80);
}

}  // namespace
