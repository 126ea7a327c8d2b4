#pragma once

namespace engine {

// The pixels a vector sprite is rasterised into: the raster's size, and the raster pixels per
// sprite pixel along each side (its shapes are drawn at that scale from the top-left corner).
// Two rasters of one sprite are the same picture when their sizes are equal.
struct RasterSize {
  int width = 0;
  int height = 0;
  float scaleX = 0;
  float scaleY = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  long pixels() const { return static_cast<long>(width) * height; }
  bool operator==(const RasterSize& other) const { return width == other.width && height == other.height; }
};

// Which raster draws a vector sprite at the size it is shown at on the current screen.
//
// A picture is made at the size it is drawn, to the pixel: sharpest, least memory, and a copy
// that needs no stretching. One that grows a little past its raster (a scale that animates)
// takes a step of 2^(1/4) (..., 0.71, 0.84, 1, 1.19, 1.41, ...), the smallest at or above the
// drawn size, so it crosses a step now and then rather than every frame. The longest side stays
// within kLongestSide, both sides shrinking alike: a full-screen background at 1920 pixels tall
// stays sharp, and no picture costs more than 16 MB.
class PictureSize {
 public:
  static constexpr int kLongestSide = 2048;

  // The raster of a sprite of that native size (pixels) drawn at that size on the target
  // (pixels); empty when the drawing covers no area.
  static RasterSize For(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight);
  // The raster of the step at or above that drawn size.
  static RasterSize Stepped(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight);
  // The raster that replaces `have` when the picture is drawn larger: of the drawn size when it
  // outgrows `have` by far (a stand-in, a jump), the step above when by a little (a scale that
  // animates), and never smaller than `have` on either side.
  static RasterSize Grown(const RasterSize& have, float nativeWidth, float nativeHeight, float drawnWidth,
                          float drawnHeight);
  // Whether a raster of size `have` is at least as large as `want` on both sides, so it draws
  // that picture without stretching it: a picture that shrinks (an item popping away, a head
  // turning) is drawn from the raster it has rather than a new one every frame.
  static bool Covers(const RasterSize& have, const RasterSize& want);
  // Whether it covers `want` and is at most twice as large on each side: the raster a scene
  // that draws the picture at `want` should have.
  static bool Fits(const RasterSize& have, const RasterSize& want);
  // Whether it may stand in while a raster of `want` is being prepared: within twice or half
  // its size on each side, which blurs a little for a frame or two.
  static bool StandsIn(const RasterSize& have, const RasterSize& want);
  // The raster that covers both (each side the larger).
  static RasterSize Union(const RasterSize& a, const RasterSize& b);
};

}  // namespace engine
