#pragma once

#include <cstdint>

namespace engine {

// The standard easing curves. Each maps a tween's progress 0..1 to how far along its value is.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

struct Easing {
  // The curve at t, clamped so that t <= 0 gives exactly 0 and t >= 1 exactly 1: a tween's first
  // and last frames then land on its start and end values with no rounding left over.
  static double Evaluate(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The default curve and the linear one run every frame for most tweens, so they skip the call.
    if (ease == Ease::OutQuad) return 1 - (1 - t) * (1 - t);
    if (ease == Ease::Linear) return t;
    return Curve(ease, t);
  }

 private:
  static double Curve(Ease ease, double t);
};

}  // namespace engine
