#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens played one after another on one timeline. The sequence owns what is appended to it:
// the children's handles then only reach the sequence as a whole.
//
//   Sequence pulse = Sequence::Create();
//   pulse.Append(DOScale(label, {1.1f, 1.1f, 0}, 0.3f)).Append(DOScale(label, {1, 1, 0}, 0.3f));
//   pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//
// A yoyo pass plays the whole timeline backwards: the children in reverse order, each running
// its own easing backwards. The sequence ends silently when a child's target is destroyed.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // Adds the tween at the end of the timeline. Only before the sequence's first update, and
  // only plain tweens (not sequences); anything else is refused with an error line.
  Sequence& Append(Tween tween);

 private:
  friend class TweenManager;
  Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
};

}  // namespace engine
