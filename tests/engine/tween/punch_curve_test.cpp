#include <gtest/gtest.h>

#include "engine/tween/PunchCurve.h"

using engine::Ease;
using engine::PunchCurve;
using engine::Vector3;

namespace {

Vector3 Offset(const PunchCurve& curve, double time, Ease ease) {
  int segment = 0;
  return curve.OffsetAt(time, ease, segment);
}

void ExpectVector(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
  EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

TEST(PunchCurveTest, HalfASecondAtTenVibrationsMakesFiveShrinkingAlternatingSwings) {
  const Vector3 punch{0.2f, 0.2f, 0};
  const float elasticity = 0.5f;
  const PunchCurve curve(punch, 0.5, 10, elasticity);
  ASSERT_EQ(curve.segmentCount(), 5);
  ExpectVector(curve.Waypoint(0), punch);
  ExpectVector(curve.Waypoint(1), punch * (-0.8f * elasticity));
  ExpectVector(curve.Waypoint(2), punch * 0.6f);
  ExpectVector(curve.Waypoint(3), punch * (-0.4f * elasticity));
  EXPECT_EQ(curve.Waypoint(4), Vector3{});
  // Durations in the ratio 1:2:3:4:5 of the half second: 2D(i+1)/(N(N+1)) = (i+1)/30 s.
  double start = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(curve.SegmentDuration(i), (i + 1) / 30.0, 1e-12) << "segment " << i;
    EXPECT_NEAR(curve.SegmentStart(i), start, 1e-12) << "segment " << i;
    start += (i + 1) / 30.0;
  }
  EXPECT_NEAR(start, 0.5, 1e-12);
}

TEST(PunchCurveTest, EachSegmentEasesFromThePreviousWaypointToItsOwn) {
  const Vector3 punch{1, 2, 0};
  const PunchCurve curve(punch, 0.5, 10, 1);
  // Half way through segment 0 (which lasts 1/30 s), out-quad has gone 3/4 of the way to P.
  ExpectVector(Offset(curve, 1 / 60.0, Ease::OutQuad), punch * 0.75f);
  ExpectVector(Offset(curve, 1 / 60.0, Ease::Linear), punch * 0.5f);
  // Half way through segment 1 (from P to -0.8P), linear is at 0.1P.
  ExpectVector(Offset(curve, 1 / 30.0 + 1 / 30.0, Ease::Linear), punch * 0.1f);
  // At each segment's end the offset is that waypoint.
  ExpectVector(Offset(curve, curve.SegmentStart(3), Ease::OutQuad), curve.Waypoint(2));
}

TEST(PunchCurveTest, FindsTheSegmentPlayingAtAnyTimeIncludingItsBoundaries) {
  const PunchCurve curve({1, 1, 0}, 0.5, 10, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(curve.SegmentAt(curve.SegmentStart(i)), i);
    EXPECT_EQ(curve.SegmentAt(curve.SegmentStart(i) + curve.SegmentDuration(i) / 2), i);
  }
  const PunchCurve longOne({1, 1, 0}, 1000, 10, 1);  // ten thousand segments
  EXPECT_EQ(longOne.SegmentAt(longOne.SegmentStart(7777)), 7777);
  EXPECT_EQ(longOne.SegmentAt(longOne.SegmentStart(7777) - 1e-9, 9000), 7776) << "searching backwards";
  // Whatever segment a frame last played, each boundary and middle lands on its own segment.
  for (int i = 0; i < longOne.segmentCount(); ++i)
    for (int near : {0, i - 1, i + 1, longOne.segmentCount() - 1}) {
      ASSERT_EQ(longOne.SegmentAt(longOne.SegmentStart(i), near), i) << "from " << near;
      ASSERT_EQ(longOne.SegmentAt(longOne.SegmentStart(i) + longOne.SegmentDuration(i) / 2, near), i) << "from " << near;
    }
}

TEST(PunchCurveTest, EndsAtExactlyZeroOffset) {
  const PunchCurve curve({0.3f, 0.3f, 0}, 0.2, 10, 1);
  EXPECT_EQ(Offset(curve, 0.2, Ease::OutQuad), Vector3{});
  EXPECT_EQ(Offset(curve, 0.25, Ease::OutQuad), Vector3{});
  EXPECT_EQ(Offset(curve, 0, Ease::OutQuad), Vector3{});
}

TEST(PunchCurveTest, SegmentCountFollowsVibrationsTimesDurationWithAtLeastTwo) {
  struct Row {
    double duration;
    int vibrato;
    int segments;
  };
  const Row rows[] = {
      {0.2f, 1, 2},    // one vibration in 0.2 s still swings out and back
      {0.2f, 10, 2},   // the Next button's punch
      {0.3f, 10, 3},   // the item verdict's punch
      {0.7f, 10, 7},   // 0.7f x 10 is 6.9999999 in floats; the author meant 7
      {1.05, 10, 10},  // partial vibrations are dropped
  };
  for (const Row& row : rows)
    EXPECT_EQ(PunchCurve({1, 1, 0}, row.duration, row.vibrato, 1).segmentCount(), row.segments)
        << row.duration << " s at " << row.vibrato;
}

TEST(PunchCurveTest, ElasticityIsClampedAndZeroMakesTheBackSwingsRest) {
  const PunchCurve stiff({1, 0, 0}, 0.5, 10, 0);
  EXPECT_EQ(stiff.Waypoint(1), Vector3{});
  const PunchCurve overdone({1, 0, 0}, 0.5, 10, 3);
  EXPECT_NEAR(overdone.Waypoint(1).x, -0.8f, 1e-6);
}

}  // namespace
