#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Whole target pixels [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelBox& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  // The pixels in both (empty when they do not overlap).
  PixelBox Intersection(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
  }
  bool operator==(const PixelBox&) const = default;
};

// Where a target that shows one frame must be drawn again to show the next: around the steps
// that differ between the two frames (the old step's pixels and the new one's), in a few boxes.
// Outside them both frames put the same steps over every pixel, so the pixels there stay.
// A breathing character and a pulsing button are two small boxes instead of the whole screen.
class FrameDamage {
 public:
  // Boxes a frame is drawn again in at most: each box is a pass over the frame's steps.
  static constexpr size_t kMostBoxes = 4;
  // Beyond this share of the target, drawing it whole costs no more than the boxes.
  static constexpr double kMostShare = 0.6;

  // The boxes that change from `shown` to `next`: none when they draw alike; nothing at all
  // (draw the whole target) when they differ in size, in a clear or a clip, or almost
  // everywhere, or when `next` does not start by clearing the target.
  static std::optional<std::vector<PixelBox>> Between(const DrawList& shown, const DrawList& next);

  // The pixels a mesh step may touch: its vertices' extent, widened to whole pixels and one more
  // (the renderer drops fractions of a copied rectangle's corner).
  static PixelBox Around(const DrawList::Step& step);
  // Adds the box to the set, merging it into a box it overlaps, and the pair that grows least
  // when the set has more than kMostBoxes.
  static void Add(std::vector<PixelBox>& boxes, PixelBox box);
};

}  // namespace engine
