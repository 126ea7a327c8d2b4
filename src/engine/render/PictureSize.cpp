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

// Whole pixels of a side; a side that lands a hair past a whole number keeps that number.
int Pixels(float native, float scale) { return std::max(1, static_cast<int>(std::ceil(native * scale - 1e-3f))); }

bool WithinTwice(int have, int want) { return have <= 2 * want && want <= 2 * have; }

}  // namespace

RasterSize PictureSize::For(float nativeWidth, float nativeHeight, float drawnWidth, float drawnHeight) {
  if (!(nativeWidth > 0 && nativeHeight > 0 && drawnWidth > 0 && drawnHeight > 0)) return {};
  float scaleX = StepScale(nativeWidth, drawnWidth);
  float scaleY = StepScale(nativeHeight, drawnHeight);
  const float longest = std::max(nativeWidth * scaleX, nativeHeight * scaleY);
  if (longest > kLongestSide) {
    scaleX *= kLongestSide / longest;
    scaleY *= kLongestSide / longest;
  }
  return {Pixels(nativeWidth, scaleX), Pixels(nativeHeight, scaleY), scaleX, scaleY};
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
