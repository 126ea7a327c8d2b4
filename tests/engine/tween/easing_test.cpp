#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct Midpoint {
  Ease ease;
  const char* name;
  double atHalf;  // the curve's value half way, worked out by hand from its formula
};

// Half way is where the families differ most plainly: in curves lag, out curves lead, in-out
// curves cross the middle.
const Midpoint kMidpoints[] = {
    {Ease::Linear, "Linear", 0.5},
    {Ease::InSine, "InSine", 1 - std::sqrt(0.5)},
    {Ease::OutSine, "OutSine", std::sqrt(0.5)},
    {Ease::InOutSine, "InOutSine", 0.5},
    {Ease::InQuad, "InQuad", 0.25},
    {Ease::OutQuad, "OutQuad", 0.75},
    {Ease::InOutQuad, "InOutQuad", 0.5},
    {Ease::InCubic, "InCubic", 0.125},
    {Ease::OutCubic, "OutCubic", 0.875},
    {Ease::InOutCubic, "InOutCubic", 0.5},
    {Ease::InQuart, "InQuart", 0.0625},
    {Ease::OutQuart, "OutQuart", 0.9375},
    {Ease::InQuint, "InQuint", 0.03125},
    {Ease::OutQuint, "OutQuint", 0.96875},
    {Ease::InExpo, "InExpo", 0.03125},
    {Ease::OutExpo, "OutExpo", 0.96875},
    {Ease::InOutExpo, "InOutExpo", 0.5},
    {Ease::InCirc, "InCirc", 1 - std::sqrt(0.75)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75)},
    {Ease::InBack, "InBack", 2.70158 * 0.125 - 1.70158 * 0.25},
    {Ease::OutBack, "OutBack", 1 - 2.70158 * 0.125 + 1.70158 * 0.25},
    {Ease::OutBounce, "OutBounce", 0.765625},
    {Ease::InBounce, "InBounce", 1 - 0.765625},
    {Ease::InOutBounce, "InOutBounce", 0.5},
};

TEST(EasingTest, EveryCurveStartsAtExactlyZeroEndsAtExactlyOneAndMatchesItsFormulaHalfWay) {
  for (const Midpoint& row : kMidpoints) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Easing::Evaluate(row.ease, 0), 0.0);
    EXPECT_EQ(Easing::Evaluate(row.ease, 1), 1.0);
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.5), row.atHalf, 1e-12);
  }
}

struct Quarters {
  Ease ease;
  const char* name;
  double atQuarter, atThreeQuarters;  // worked out by hand from the curve's formula
};

// Every in-out curve crosses 0.5 half way, so only the quarters show that each half is the
// right one. The in half is the in curve squeezed into [0, 0.5]; the out half is its mirror.
const Quarters kInOutQuarters[] = {
    {Ease::InOutSine, "InOutSine", (1 - std::sqrt(0.5)) / 2, (1 + std::sqrt(0.5)) / 2},
    {Ease::InOutQuad, "InOutQuad", 0.125, 0.875},
    {Ease::InOutCubic, "InOutCubic", 0.0625, 0.9375},
    {Ease::InOutQuart, "InOutQuart", 0.03125, 0.96875},
    {Ease::InOutQuint, "InOutQuint", 0.015625, 0.984375},
    {Ease::InOutExpo, "InOutExpo", std::pow(2, -6), 1 - std::pow(2, -6)},
    {Ease::InOutCirc, "InOutCirc", (1 - std::sqrt(0.75)) / 2, (1 + std::sqrt(0.75)) / 2},
    // The overshoot 1.70158 * 1.525 dips below 0 in the first half and rises above 1 in the second.
    {Ease::InOutBack, "InOutBack", (1 - 1.70158 * 1.525) / 16, 1 + (1.70158 * 1.525 - 1) / 16},
    // 2^-5 of the swing, whose phase at both quarters is 50 degrees past a crossing.
    {Ease::InOutElastic, "InOutElastic", std::sin(5 * std::numbers::pi / 18) / 64,
     1 - std::sin(5 * std::numbers::pi / 18) / 64},
    // Half of the out bounce at 0.5 (0.765625), mirrored for the first half.
    {Ease::InOutBounce, "InOutBounce", (1 - 0.765625) / 2, (1 + 0.765625) / 2},
};

TEST(EasingTest, EveryInOutCurveMatchesItsFormulaAtBothQuarters) {
  for (const Quarters& row : kInOutQuarters) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.25), row.atQuarter, 1e-12);
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.75), row.atThreeQuarters, 1e-12);
  }
}

TEST(EasingTest, CurvesThatOvershootOrDoNotReachTheirEndsAreClampedAtBothEnds) {
  // Exponential curves miss 0 and 1 by 2^-10 and elastic ones swing past them; the clamp is
  // what makes a tween land on its exact end values.
  const Ease loose[] = {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InElastic, Ease::OutElastic,
                        Ease::InOutElastic, Ease::InBack, Ease::OutBack, Ease::InOutBack};
  for (Ease ease : loose) {
    EXPECT_EQ(Easing::Evaluate(ease, -0.5), 0.0);
    EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0);
    EXPECT_EQ(Easing::Evaluate(ease, 1), 1.0);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5), 1.0);
  }
}

}  // namespace
