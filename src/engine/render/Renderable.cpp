#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

// Every renderable ever made, in creation order; destroyed ones read as null and are dropped
// the next time the list is walked.
std::vector<Ref<Renderable>>& All() {
  static std::vector<Ref<Renderable>> all;
  return all;
}

struct DrawKey {
  Renderable* renderable;
  float z;
};

}  // namespace

Renderable::Renderable() { All().emplace_back(this); }

std::vector<Renderable*> Renderable::InDrawingOrder() {
  std::erase_if(All(), [](const Ref<Renderable>& ref) { return !ref; });
  std::vector<DrawKey> keys;
  for (const Ref<Renderable>& ref : All()) {
    Renderable* renderable = ref.get();
    if (renderable->isEnabledState() && renderable->gameObject()->activeInHierarchy())
      keys.push_back({renderable, renderable->transform()->position().z});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
    if (a.renderable->sortingOrder != b.renderable->sortingOrder)
      return a.renderable->sortingOrder < b.renderable->sortingOrder;
    return a.z > b.z;
  });
  std::vector<Renderable*> ordered;
  ordered.reserve(keys.size());
  for (const DrawKey& key : keys) ordered.push_back(key.renderable);
  return ordered;
}

}  // namespace engine
