/*
 * Computes the easing curves as plain functions of progress. Out-bounce is the one built from
 * pieces; in-bounce and in-out-bounce are flipped and halved copies of it, and the in-out powers
 * share one helper. The formulas need not hit 0 and 1 exactly at their ends, since Evaluate
 * answers those itself and calls Curve only in between.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;             // the usual overshoot of the back curves (about 10%)
constexpr double kBackInOut = kBack * 1.525;
// An angular factor: the sine repeats each time its scaled argument grows by 3, which for t * 10
// is every 0.3 of progress.
constexpr double kElasticPeriod = 2 * kPi / 3;
constexpr double kElasticInOutPeriod = 2 * kPi / 4.5;

// Four bounces: the first a rise to 1, then parabolas n(t - c)^2 + h dipping to h at c and
// back to 1 at their edges, each bounce smaller than the one before.
double OutBounce(double t) {
  // The pieces meet at 1 because n equals d squared: at t = 1/d the rise gives n/d^2 = 1, and the
  // next arc gives n(0.5/d)^2 + 0.75 = 1 as well.
  constexpr double n = 7.5625, d = 2.75;
  auto arc = [&](double centre, double height) { return n * (t - centre) * (t - centre) + height; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5 / d, 0.75);
  if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
  return arc(2.625 / d, 0.984375);
}

// In-out curves run the in curve over the first half and its mirror over the second.
double InOutPower(double t, double power) {
  // With power 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.5^2 / 2 = 0.875.
  return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

double Easing::Curve(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return std::pow(t, 5);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // At t = 0 this would be 2^-10, about 0.001, which is why the exact ends come from Evaluate.
    case Ease::InExpo: return std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    // Dips below zero before it rises: at t = 0.5 it is about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5 ? std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                     : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElasticPeriod);
    case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod)) / 2
                     : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOutPeriod) / 2 + 1;
    // The out curve turned about its centre: time and value both run from the other end.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace engine
