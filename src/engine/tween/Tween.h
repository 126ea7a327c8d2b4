#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

// Restart plays every pass forwards; Yoyo plays every second pass backwards.
enum class LoopType : uint8_t { Restart, Yoyo };

// A handle to a running tween or sequence. It is small and copyable; once the tween has
// completed or been killed the handle goes stale and every call on it does nothing.
//
//   DOMoveX(transform(), 35, 3.5f).SetEase(Ease::Linear);
//   DOScale(content, {0, 0, 0}, 0.5f).SetEase(Ease::InOutExpo).OnComplete([this] { Hide(); });
class Tween {
 public:
  Tween() = default;

  // Default: ease-out quadratic for a tween, linear for a sequence's own timeline.
  Tween& SetEase(Ease ease);
  // Plays `loops` passes in all; -1 loops for ever (and then never completes).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs once, in the frame's tween step, after the final value is written. A tween that is
  // killed, or whose target is destroyed, never runs it.
  Tween& OnComplete(std::function<void()> callback);
  // Unscaled tweens run on the frame step and ignore Time::timeScale.
  Tween& SetUpdate(bool unscaled);
  // Stops the tween where it is, without its callback. A tween inside a sequence stops the
  // whole sequence.
  void Kill();
  bool IsActive() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenManager;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  static constexpr uint32_t kNone = UINT32_MAX;
  uint32_t index_ = kNone;
  uint32_t generation_ = 0;
};

}  // namespace engine
