#include "engine/render/HiddenSteps.h"

#include <algorithm>

namespace engine {

namespace {

// Whether `inner` is empty or lies inside `outer`.
bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.empty() || (inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

// Cuts from `box` what a cover spanning it across or down takes from one of its edges, over
// and over (one cut may make another cover span the rest); empty when a cover holds it all.
PixelBox Uncovered(PixelBox box, const std::vector<PixelBox>& covers) {
  for (bool cut = true; cut && !box.empty();) {
    cut = false;
    for (const PixelBox& c : covers) {
      if (Inside(box, c)) return {};
      const bool across = c.x0 <= box.x0 && c.x1 >= box.x1, down = c.y0 <= box.y0 && c.y1 >= box.y1;
      int* edge = nullptr;
      int to = 0;
      if (across && c.y0 <= box.y0 && c.y1 > box.y0) edge = &box.y0, to = c.y1;
      else if (across && c.y1 >= box.y1 && c.y0 < box.y1) edge = &box.y1, to = c.y0;
      else if (down && c.x0 <= box.x0 && c.x1 > box.x0) edge = &box.x0, to = c.x1;
      else if (down && c.x1 >= box.x1 && c.x0 < box.x1) edge = &box.x1, to = c.x0;
      if (!edge) continue;
      *edge = to;
      cut = true;
    }
  }
  return box;
}

// For each step, whether a clip is in force when it is drawn.
std::vector<bool> ClippedSteps(const DrawList& list) {
  std::vector<bool> clipped(list.size());
  bool now = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == DrawList::Kind::Clip) now = list[i].clip.has_value();
    clipped[i] = now;
  }
  return clipped;
}

}  // namespace

// From the last step back, gathering what the steps after each one cover under its clip.
std::vector<PixelBox> HiddenSteps::Shown(const DrawList& list, const PixelBox& area, const Cover& cover) {
  return Shown(list, area, cover, list.size());
}

std::vector<PixelBox> HiddenSteps::Shown(const DrawList& list, const PixelBox& area, const Cover& cover,
                                         size_t count) {
  count = std::min(count, list.size());
  const std::vector<bool> clipped = ClippedSteps(list);
  std::vector<PixelBox> shown(count);
  std::vector<PixelBox> covers;
  for (size_t i = count; i-- > 0;) {
    const DrawList::Step& step = list[i];
    switch (step.kind) {
      case DrawList::Kind::Clip:
        covers.clear();
        shown[i] = area;
        break;
      case DrawList::Kind::Clear: shown[i] = clipped[i] ? area : Uncovered(area, covers); break;
      case DrawList::Kind::Mesh: {
        shown[i] = Uncovered(FrameDamage::Around(step).Intersection(area), covers);
        if (const PixelBox covered = cover(step); !shown[i].empty() && !covered.empty()) covers.push_back(covered);
        break;
      }
    }
  }
  return shown;
}

}  // namespace engine
