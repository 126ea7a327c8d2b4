#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Easing.h"

namespace engine {

// The offset path of a punch: a kick by the punch vector that swings back and forth with
// shrinking amplitude and ends at rest. With N segments, segment i runs from waypoint i-1 (the
// start, for i = 0) to waypoint i and lasts 2D(i+1)/(N(N+1)): the segments add up to D and
// every swing is slower than the one before, which is what makes it read as a bounce.
class PunchCurve {
 public:
  PunchCurve(Vector3 punch, double duration, int vibrato, float elasticity);

  // N = max(2, floor(vibrato x duration)).
  int segmentCount() const { return segments_; }
  // The offset segment i ends at: the punch itself first, then alternately a shrinking swing
  // along it and one against it (scaled by the elasticity), and finally zero.
  Vector3 Waypoint(int segment) const {
    if (segment <= 0) return punch_;
    if (segment >= segments_ - 1) return {};
    const float amplitude = 1.0f - static_cast<float>(segment) / static_cast<float>(segments_);
    return segment % 2 == 0 ? punch_ * amplitude : punch_ * (-elasticity_ * amplitude);
  }
  // When segment i starts and how long it lasts, in seconds.
  double SegmentStart(int segment) const;
  double SegmentDuration(int segment) const;
  // The segment playing `time` seconds in (0 < time < duration). Segment `near` is tried first:
  // a tween plays on from where it was.
  int SegmentAt(double time, int near = 0) const;
  // The offset `time` seconds in, each segment eased on its own. Exactly zero at the end.
  // `segment` is where to search from, and is left at the segment found.
  Vector3 OffsetAt(double time, Ease ease, int& segment) const;

 private:
  Vector3 punch_;
  double duration_;
  float elasticity_;
  int segments_;
  double unit_;       // 2D/(N(N+1)): the first segment's length; segment i lasts (i+1) of them
  double rootScale_;  // 8 / unit_, for the root that finds a segment far from the last one

  bool Plays(int segment, double time) const;
};

}  // namespace engine
