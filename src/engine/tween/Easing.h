#pragma once

namespace engine {

// The standard easing curves. Each maps a tween's progress 0..1 to how far along its value is.
enum class Ease {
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
  static double Evaluate(Ease ease, double t);
};

}  // namespace engine
