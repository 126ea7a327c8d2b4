#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Far beyond any target, so that a float's range stays an int's.
constexpr float kFar = 1e7f;

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Merges the two boxes whose union adds the least area beyond their own.
void MergeClosestPair(std::vector<PixelBox>& boxes) {
  size_t first = 0, second = 1;
  long least = std::numeric_limits<long>::max();
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const long growth = Union(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
      if (growth < least) least = growth, first = i, second = j;
    }
  boxes[first] = Union(boxes[first], boxes[second]);
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
}

// Adds the boxes of steps [from, to) of the list; false when one of them is a clear or a clip,
// whose change reaches pixels no box says.
bool AddSteps(std::vector<PixelBox>& boxes, const DrawList& list, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (list[i].kind != DrawList::Kind::Mesh) return false;
    FrameDamage::Add(boxes, FrameDamage::Around(list[i]).Intersection({0, 0, list.width(), list.height()}));
  }
  return true;
}

// Steps changed one for one (a frame of the same steps, some moved or tinted), or a run of them
// replaced between a common start and end (something appeared or went).
bool AddDifferences(std::vector<PixelBox>& boxes, const DrawList& shown, const DrawList& next) {
  if (shown.size() == next.size()) {
    for (size_t i = 0; i < next.size(); ++i)
      if (!DrawList::Same(shown[i], next[i]) && !(AddSteps(boxes, shown, i, i + 1) && AddSteps(boxes, next, i, i + 1)))
        return false;
    return true;
  }
  const size_t shorter = std::min(shown.size(), next.size());
  size_t start = 0, end = 0;
  while (start < shorter && DrawList::Same(shown[start], next[start])) ++start;
  while (end < shorter - start && DrawList::Same(shown[shown.size() - 1 - end], next[next.size() - 1 - end])) ++end;
  return AddSteps(boxes, shown, start, shown.size() - end) && AddSteps(boxes, next, start, next.size() - end);
}

}  // namespace

std::optional<std::vector<PixelBox>> FrameDamage::Between(const DrawList& shown, const DrawList& next) {
  if (shown.width() != next.width() || shown.height() != next.height()) return std::nullopt;
  // A box is drawn again from the frame's first step, which must replace what was there.
  if (next.size() == 0 || next[0].kind != DrawList::Kind::Clear) return std::nullopt;
  std::vector<PixelBox> boxes;
  if (!AddDifferences(boxes, shown, next)) return std::nullopt;
  long area = 0;
  for (const PixelBox& box : boxes) area += box.area();
  if (static_cast<double>(area) > kMostShare * next.width() * next.height()) return std::nullopt;
  return boxes;
}

PixelBox FrameDamage::Around(const DrawList::Step& step) {
  if (step.mesh.vertices.empty()) return {};
  const auto low = [](float value) { return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar))) - 1; };
  const auto high = [](float value) { return static_cast<int>(std::ceil(std::clamp(value, -kFar, kFar))) + 1; };
  return {low(step.bounds.x), low(step.bounds.y), high(step.bounds.xMax()), high(step.bounds.yMax())};
}

void FrameDamage::Add(std::vector<PixelBox>& boxes, PixelBox box) {
  if (box.empty()) return;
  for (auto it = boxes.begin(); it != boxes.end();)
    if (it->Overlaps(box)) {
      box = Union(box, *it);
      it = boxes.erase(it);
    } else {
      ++it;
    }
  boxes.push_back(box);
  while (boxes.size() > kMostBoxes) MergeClosestPair(boxes);
}

}  // namespace engine
