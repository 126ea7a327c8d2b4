/*
 * Each call looks its node up in TweenManager by the handle's index and generation and changes the
 * node directly. A stale handle finds nothing, so the setters do nothing and still return the
 * handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (TweenNode* node = TweenManager::Instance().Find(*this)) node->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenNode* node = TweenManager::Instance().Find(*this)) {
    // Zero passes would be a tween that never moves; it plays once, as one pass does.
    node->loops = loops < 0 ? -1 : std::max(1, loops);
    // Any negative count is stored as -1, so SetLoops(-3) also loops for ever.
    node->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // A node holds one callback, so a second one replaces the first.
  if (TweenNode* node = TweenManager::Instance().Find(*this)) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (TweenNode* node = TweenManager::Instance().Find(*this)) node->unscaled = unscaled;
  return *this;
}

void Tween::Kill() { TweenManager::Instance().Kill(*this); }

bool Tween::IsActive() const { return TweenManager::Instance().Find(*this) != nullptr; }

}  // namespace engine
