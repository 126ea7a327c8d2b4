#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

namespace engine {

// The steps of a frame that need not be drawn, because a later step replaces every pixel they
// reach with opaque pixels of its own: the scene behind a backdrop that fills the screen, or
// the clear under it. Skipping them leaves the same pixels in the target.
//
// A clip changes what a step reaches, so a step is only taken for hidden by steps drawn under
// the same clip, and a clear (which ignores the clip) only by ones drawn unclipped.
class HiddenSteps {
 public:
  // The pixels a mesh step surely replaces with opaque ones, clip aside (empty: none).
  using Cover = std::function<PixelBox(const DrawList::Step&)>;

  // For each step of the list, whether it is hidden inside `area` (target pixels, where the
  // list is drawn).
  static std::vector<bool> Within(const DrawList& list, const PixelBox& area, const Cover& cover);
};

}  // namespace engine
