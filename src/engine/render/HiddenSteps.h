#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

namespace engine {

// The part of each step of a frame that shows, where later steps do not replace every pixel it
// reaches with opaque pixels of their own: nothing of the scene behind a backdrop that fills the
// screen, or of the clear under it; the sky above the ground only, when the ground's opaque
// part spans it. Drawing each step within its part only leaves the same pixels in the target.
// The part is kept a box: a cover cuts a step's box only where it spans the box across (or
// down) from one edge, and hides it where it holds the whole box.
//
// A clip changes what a step reaches, so a step is only cut by steps drawn under the same clip,
// and a clear (which ignores the clip) only by ones drawn unclipped.
class HiddenSteps {
 public:
  // The pixels a mesh step surely replaces with opaque ones, clip aside (empty: none).
  using Cover = std::function<PixelBox(const DrawList::Step&)>;

  // For each step of the list, the box of target pixels within `area` (where the list is drawn)
  // that it shows in: empty for a step hidden there; `area` itself for a clip.
  static std::vector<PixelBox> Shown(const DrawList& list, const PixelBox& area, const Cover& cover);
  // The same for the list's first `count` steps drawn alone, as though they were all of it.
  static std::vector<PixelBox> Shown(const DrawList& list, const PixelBox& area, const Cover& cover, size_t count);
};

}  // namespace engine
