#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/SoftwarePixels.h"

namespace engine {

// The pixels a frame's first steps leave drawn alone over the whole target, kept while those
// steps stay as they are: the backdrop a resting camera looks at, under a character who moves.
// A box drawn again then starts from these pixels and draws only the steps above them, instead
// of every layer of the backdrop again. The layer holds the steps that stayed the same through
// the last kSettleFrames frames, so what changes now and then low in the scene (a lamp that
// blinks) stays above the layer instead of having it made again and again. A frame whose first
// steps change (the camera pans) lets it go. Only for a target our own code draws into, whose
// frame starts by clearing it: its first steps' pixels then depend on nothing drawn before.
class SettledLayer {
 public:
  // Frames with the same first steps before those steps make a layer (half a second at 60
  // frames a second).
  static constexpr size_t kSettleFrames = 30;

  // How many first steps the two lists share.
  static size_t SharedSteps(const DrawList& a, const DrawList& b);

  // A frame of `next` comes, whose first `unchanged` steps are those of the frame shown before
  // it: the layer goes when it holds more steps than that, or was made for another size.
  void Follow(const DrawList& next, size_t unchanged);
  // The first steps the layer holds the pixels of (0: it holds none).
  size_t steps() const { return steps_; }
  // How many first steps to make the layer of in this frame: those settled, when they are more
  // than it holds and more than the clear alone; 0 for none.
  size_t ToMake() const;
  // Keeps the target's pixels, all of them, as the first `steps` steps of the frame left them.
  void Keep(const TargetPixels& target, size_t steps);
  // Puts the layer's pixels back in the box of the target.
  void PutBack(const TargetPixels& target, const PixelBox& box) const;

 private:
  void Drop();

  std::vector<uint32_t> pixels_;
  int width_ = 0, height_ = 0;
  size_t steps_ = 0;
  std::array<size_t, kSettleFrames> recent_{};  // the unchanged steps of the last frames, a ring
  size_t followed_ = 0;                         // frames followed at this size
  bool clears_ = false;                         // the last frame followed starts by clearing
};

}  // namespace engine
