/*
 * Saves the pixels under a frame's unchanging first steps and copies them back row by row. Follow
 * must come first: it sets the size Keep and PutBack work with, and records the counts ToMake
 * judges by. Keep must run when exactly the given steps are drawn, or later ones are baked in.
 * Dropping only zeroes the step count, so PutBack is meaningful only while steps() is above 0.
 */
#include "engine/render/SettledLayer.h"

#include <algorithm>
#include <cstring>

namespace engine {

size_t SettledLayer::SharedSteps(const DrawList& a, const DrawList& b) {
  size_t shared = 0;
  while (shared < a.size() && shared < b.size() && DrawList::Same(a[shared], b[shared])) ++shared;
  return shared;
}

void SettledLayer::Follow(const DrawList& next, size_t unchanged) {
  if (next.width() != width_ || next.height() != height_) {
    // Between sizes (a window resized) the old pixels would only be in the way.
    pixels_ = {};
    steps_ = 0;
    // Counting from 0 again makes ToMake wait until all 30 ring entries are overwritten, so none
    // from the old size counts.
    followed_ = 0;
    width_ = next.width();
    height_ = next.height();
  }
  if (unchanged < steps_) Drop();
  recent_[followed_ % kSettleFrames] = unchanged;
  ++followed_;
  clears_ = next.size() > 0 && next[0].kind == DrawList::Kind::Clear;
}

size_t SettledLayer::ToMake() const {
  if (!clears_ || followed_ < kSettleFrames) return 0;
  // The lowest count rules: 29 frames at 9 and one at 4 settle only 4 until that one leaves the
  // ring.
  const size_t settled = *std::min_element(recent_.begin(), recent_.end());
  return settled > std::max<size_t>(steps_, 1) ? settled : 0;
}

void SettledLayer::Keep(const TargetPixels& target, size_t steps) {
  const size_t rowBytes = sizeof(uint32_t) * static_cast<size_t>(width_);
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y) std::memcpy(&pixels_[static_cast<size_t>(y) * width_], RowOf(target, y), rowBytes);
  steps_ = steps;
}

void SettledLayer::PutBack(const TargetPixels& target, const PixelBox& box) const {
  const PixelBox within = box.Intersection({0, 0, width_, height_});
  if (within.empty()) return;
  const size_t rowBytes = sizeof(uint32_t) * static_cast<size_t>(within.x1 - within.x0);
  for (int y = within.y0; y < within.y1; ++y)
    std::memcpy(RowOf(target, y) + within.x0, &pixels_[static_cast<size_t>(y) * width_ + within.x0], rowBytes);
}

// The buffer stays for the next layer at this size: a camera that pans and rests again makes one.
void SettledLayer::Drop() { steps_ = 0; }

}  // namespace engine
