#include "engine/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Durations are written in decimals (0.2 s, 0.7 s) that floats only approach, so 10 x 0.7f comes
// out as 6.99999...; the margin keeps the count at the whole number the author meant.
constexpr double kCountMargin = 1e-4;

Vector3 Lerp(const Vector3& from, const Vector3& to, double progress) {
  if (progress >= 1) return to;
  return Vector3::Lerp(from, to, static_cast<float>(progress));
}

}  // namespace

PunchCurve::PunchCurve(Vector3 punch, double duration, int vibrato, float elasticity)
    : punch_(punch),
      duration_(std::max(0.0, duration)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)),
      segments_(std::max(2, static_cast<int>(std::floor(vibrato * duration_ + kCountMargin)))),
      unit_(2 * duration_ / (static_cast<double>(segments_) * (segments_ + 1))),
      rootScale_(unit_ > 0 ? 8 / unit_ : 0) {}

double PunchCurve::SegmentStart(int segment) const { return unit_ * (segment * (segment + 1.0) / 2); }

double PunchCurve::SegmentDuration(int segment) const { return unit_ * (segment + 1); }

bool PunchCurve::Plays(int segment, double time) const {
  return time >= SegmentStart(segment) && (segment == segments_ - 1 || time < SegmentStart(segment + 1));
}

int PunchCurve::SegmentAt(double time, int near) const {
  // A tween plays on from where it was, so the last frame's segment usually still plays.
  const int last = std::clamp(near, 0, segments_ - 1);
  if (Plays(last, time)) return last;
  // Otherwise the frame may have crossed many: a long punch has thousands of short early
  // segments. Segment s starts at unit * s(s+1)/2, so the root of that quadratic lands on it,
  // and the steps below only mend its rounding.
  int segment = last;
  if (unit_ > 0) {
    // The root is never negative, so truncating it is flooring.
    const double root = (std::sqrt(1 + std::max(0.0, time) * rootScale_) - 1) / 2;
    segment = static_cast<int>(std::min(root, static_cast<double>(segments_ - 1)));
  }
  while (segment > 0 && time < SegmentStart(segment)) --segment;
  while (segment < segments_ - 1 && time >= SegmentStart(segment + 1)) ++segment;
  return segment;
}

Vector3 PunchCurve::OffsetAt(double time, Ease ease, int& segment) const {
  if (time >= duration_) return {};
  if (time <= 0) return {};
  segment = SegmentAt(time, segment);
  const Vector3 from = segment == 0 ? Vector3{} : Waypoint(segment - 1);
  const double progress = (time - SegmentStart(segment)) / SegmentDuration(segment);
  return Lerp(from, Waypoint(segment), Easing::Evaluate(ease, progress));
}

}  // namespace engine
