/*
 * Passes sequence building on to the shared TweenManager; Append returns the same handle so that
 * calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() { return TweenManager::Instance().StartSequence(); }

Sequence& Sequence::Append(Tween tween) {
  TweenManager::Instance().Append(*this, tween);
  return *this;
}

}  // namespace engine
