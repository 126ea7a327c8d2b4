#include "engine/render/PictureSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Four steps a doubling: a raster is at most 19% wider and higher than drawn (41% more
// pixels), 19% more memory than the exact size on average.
constexpr float kStepsPerDoubling = 4;
// A drawn size this little (in steps) above a step still takes that step: float noise in a
// chain of transforms must not double a picture's memory.
constexpr float kStepTolerance = 0.01f;
// Steps far beyond any screen, so that a scale of nothing or of a float's range stays finite.
constexpr float kFewestSteps = -80;
constexpr float kMostSteps = 48;

// The scale of the smallest step at or above drawn / native.
float StepScale(float native, float drawn) {
  const float steps = std::ceil(kStepsPerDoubling * std::log2(drawn / native) - kStepTolerance);
  return std::exp2(std::clamp(steps, kFewestSteps, kMostSteps) / kStepsPerDoubling);
}

// A drawn side this little (pixels) past a whole number of pixels keeps that number: float
// noise in a chain of transforms must not add a row to a picture.
constexpr float kSideTolerance = 0.06f;
// Scales far beyond any screen, so that a scale of nothing or of a float's range stays finite.
constexpr float kSmallestScale = 1e-24f;
constexpr float kLargestScale = 1e24f;

// Whole pixels of a side; a side that lands a hair past a whole number keeps that number.
int Pixels(float native, float scale) {
  const float side = native * scale;
  const float whole = std::floor(side);
  return std::max(1, static_cast<int>(side - whole <= kSideTolerance ? whole : whole + 1));
}

float ExactScale(float native, float drawn) { return std::clamp(drawn / native, kSmallestScale, kLargestScale); }

// The raster at those scales, both shrunk alike to keep the longest side within the limit.
RasterSize Raster(float nativeWidth, float nativeHeight, float scaleX, float scaleY) {
  const float longest = std::max(nativeWidth * scaleX, nativeHeight * scaleY);
  if (longest > PictureSize::kLongestSide) {
    scaleX *= PictureSize::kLongestSide / longest;
    scaleY *= PictureSize::kLongestSide / longest;
  }
  return {Pixels(nativeWidth, scaleX), Pixels(nativeHeight, scaleY), scaleX, scaleY};
}

bool Drawable(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight) {
  return nativeWidth > 0 && nativeHeight > 0 && drawnWidth > 0 && drawnHeight > 0;
}

bool WithinTwice(int have, int want) { return have <= 2 * want && want <= 2 * have; }

}  // namespace

RasterSize PictureSize::For(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight) {
  if (!Drawable(nativeWidth, nativeHeight, drawnWidth, drawnHeight)) return {};
  return Raster(nativeWidth, nativeHeight, ExactScale(nativeWidth, drawnWidth), ExactScale(nativeHeight, drawnHeight));
}

RasterSize PictureSize::Stepped(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight) {
  if (!Drawable(nativeWidth, nativeHeight, drawnWidth, drawnHeight)) return {};
  return Raster(nativeWidth, nativeHeight, StepScale(nativeWidth, drawnWidth), StepScale(nativeHeight, drawnHeight));
}

RasterSize PictureSize::Grown(const RasterSize& have, float nativeWidth, float nativeHeight, float drawnWidth,
                              float drawnHeight) {
  const RasterSize exact = For(nativeWidth, nativeHeight, drawnWidth, drawnHeight);
  // Growing by less than a third on each side is a scale on its way up.
  const bool little = 3 * exact.width <= 4 * have.width && 3 * exact.height <= 4 * have.height;
  return Union(have, little ? Stepped(nativeWidth, nativeHeight, drawnWidth, drawnHeight) : exact);
}

bool PictureSize::Covers(const RasterSize& have, const RasterSize& want) {
  return have.width >= want.width && have.height >= want.height;
}

bool PictureSize::Fits(const RasterSize& have, const RasterSize& want) {
  return Covers(have, want) && WithinTwice(have.width, want.width) && WithinTwice(have.height, want.height);
}

bool PictureSize::StandsIn(const RasterSize& have, const RasterSize& want) {
  return WithinTwice(have.width, want.width) && WithinTwice(have.height, want.height);
}

RasterSize PictureSize::Union(const RasterSize& a, const RasterSize& b) {
  return {std::max(a.width, b.width), std::max(a.height, b.height), std::max(a.scaleX, b.scaleX), std::max(a.scaleY, b.scaleY)};
}

}  // namespace engine
