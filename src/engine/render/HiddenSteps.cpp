#include "engine/render/HiddenSteps.h"

#include <algorithm>

namespace engine {

namespace {

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Whether `inner` is empty or lies inside `outer`.
bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.empty() || (inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

bool AnyCovers(const std::vector<PixelBox>& covers, const PixelBox& pixels) {
  return std::any_of(covers.begin(), covers.end(), [&pixels](const PixelBox& box) { return Inside(pixels, box); });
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
std::vector<bool> HiddenSteps::Within(const DrawList& list, const PixelBox& area, const Cover& cover) {
  const std::vector<bool> clipped = ClippedSteps(list);
  std::vector<bool> hidden(list.size());
  std::vector<PixelBox> covers;
  for (size_t i = list.size(); i-- > 0;) {
    const DrawList::Step& step = list[i];
    switch (step.kind) {
      case DrawList::Kind::Clip: covers.clear(); break;
      case DrawList::Kind::Clear: hidden[i] = !clipped[i] && AnyCovers(covers, area); break;
      case DrawList::Kind::Mesh: {
        hidden[i] = AnyCovers(covers, Intersection(FrameDamage::Around(step), area));
        if (const PixelBox covered = cover(step); !hidden[i] && !covered.empty()) covers.push_back(covered);
        break;
      }
    }
  }
  return hidden;
}

}  // namespace engine
