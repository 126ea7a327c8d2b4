/*
 * Plays single tweens on a transform frame by frame and checks the values they write, when they
 * end and when their callbacks run. A test makes a tween through a shortcut, advances the engine
 * with Frame, Frames or RunSeconds, then reads the transform back. Frames last 1/60 s, so 15 of
 * them make a quarter of a second. Values part way are compared with a tolerance, while end values
 * are mostly compared exactly, because a tween lands on its end without rounding error.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

namespace {

using TweenTest = tween_test::TweenFixture;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndValueIsWrittenExactly) {
  target->localPosition = {1, 7, 3};
  DOMoveX(target, 4.1f, 0.5f);
  Frames(15);  // a quarter of a second: out-quad has gone 3/4 of the way
  // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 3.1 * 0.75 = 3.325.
  EXPECT_NEAR(target->localPosition.x, 1 + 3.1f * 0.75f, 1e-5);
  EXPECT_EQ(target->localPosition.y, 7) << "a move along x leaves y alone";
  EXPECT_EQ(target->localPosition.z, 3);
  Frames(15);
  EXPECT_EQ(target->localPosition.x, 4.1f) << "exactly the end value, no rounding left over";
}

TEST_F(TweenTest, LinearEaseMovesInEqualSteps) {
  DOMoveX(target, 35, 3.5f).SetEase(Ease::Linear);
  RunSeconds(1);
  // 35 units in 3.5 s is 10 units a second, starting from 0.
  EXPECT_NEAR(target->localPosition.x, 10, 1e-4);
}

TEST_F(TweenTest, MovesTheWorldPositionUnderAMovedParent) {
  GameObject* child = GameObject::Create("child", target);
  target->localPosition = {10, 0, 0};
  target->localScale = {2, 2, 1};
  DOMove(child->transform(), {14, 4, 0}, 0.1f);
  RunSeconds(0.1);
  EXPECT_NEAR(child->transform()->position().x, 14, 1e-5);
  // The world target is turned into local space through the parent: (14 - 10) / 2 = 2 along x and
  // (4 - 0) / 2 = 2 along y.
  EXPECT_NEAR(child->transform()->localPosition.x, 2, 1e-5);
  EXPECT_NEAR(child->transform()->localPosition.y, 2, 1e-5);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateNotWhenTheTweenIsMade) {
  target->localScale = {1, 1, 1};
  DOScale(target, {3, 3, 0}, 1).SetEase(Ease::Linear);
  target->localScale = {2, 2, 0};  // changed after the tween was made, before the frame
  RunSeconds(0.5);
  // Half way from 2 to 3 is 2.5; a start captured when the tween was made would give 2, half way
  // from 1 to 3.
  EXPECT_NEAR(target->localScale.x, 2.5f, 1e-5);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceInTheFrameTheTweenEnds) {
  int calls = 0;
  float seen = 0;
  DOScale(target, {0, 0, 0}, 0.2f).OnComplete([&] {
    ++calls;
    seen = target->localScale.x;
  });
  // 11 frames are about 0.183 s, just short of the end.
  Frames(11);
  EXPECT_EQ(calls, 0);
  Frame();  // 12 frames of 1/60 s make the 0.2 s
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 0) << "the end value is written before the callback runs";
  Frames(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweensAdvanceBeforeLateUpdate) {
  // The camera follow writes in LateUpdate so that it wins over a slide on the same axis.
  struct Follower : Component {
    std::vector<float> seen;
    void LateUpdate() override { seen.push_back(transform()->localPosition.x); }
  };
  Follower* follower = object->AddComponent<Follower>();
  // Lasts exactly one frame, so LateUpdate sees 1 if tweens step before it and 0 if they step
  // after.
  DOMoveX(target, 1, 1.0f / 60).SetEase(Ease::Linear);
  Frame();
  ASSERT_EQ(follower->seen.size(), 1u);
  EXPECT_EQ(follower->seen[0], 1) << "the tween had already moved when LateUpdate ran";
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  bool called = false;
  Tween tween = DOMoveX(target, 5, 1).OnComplete([&] { called = true; });
  Frames(5);
  DestroyImmediate(object);
  RunSeconds(2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(tween.IsActive());
  // The manager has dropped the tween as well, so no slot stays occupied for a destroyed target.
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0u);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCallback) {
  bool called = false;
  Tween tween = DOMoveX(target, 6, 1).SetEase(Ease::Linear).OnComplete([&] { called = true; });
  RunSeconds(0.5);
  tween.Kill();
  const float stoppedAt = target->localPosition.x;
  RunSeconds(1);
  // Half of the way from 0 to 6 at a linear pace.
  EXPECT_NEAR(stoppedAt, 3, 1e-4);
  EXPECT_EQ(target->localPosition.x, stoppedAt);
  EXPECT_FALSE(called);
  tween.Kill();  // a stale handle is harmless
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndAtTheFirstUpdate) {
  int calls = 0;
  DOScale(target, {0.8f, 0.8f, 0}, 0).OnComplete([&] { ++calls; });
  EXPECT_EQ(target->localScale.x, 1) << "nothing moves before the tween step";
  Frame();
  EXPECT_EQ(target->localScale, (Vector3{0.8f, 0.8f, 0}));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
  Time::timeScale = 0;
  // SetUpdate(true) puts the tween on unscaled time. After 15 frames it is half way through its
  // 0.5 s, at 1, while the second tween has not moved.
  DOMoveX(target, 2, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  GameObject* other = GameObject::Create("other");
  DOMoveX(other->transform(), 2, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(target->localPosition.x, 1, 1e-5);
  EXPECT_EQ(other->transform()->localPosition.x, 0) << "scaled tweens wait with the game";
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndEndsExactlyThere) {
  target->localScale = {0.8f, 0.8f, 0};
  // The 0.3 s split 1:2:3 gives segments of 0.05, 0.1 and 0.15 s, or 3, 6 and 9 frames. The single
  // frame and the loop of 17 below add up to those 18, so the last check falls on the frame the
  // punch ends.
  DOPunchScale(target, {0.3f, 0.3f, 0}, 0.3f, 10, 1);  // three segments: out, back past, home
  Frame();
  EXPECT_GT(target->localScale.x, 0.8f) << "the first swing goes along the punch";
  float lowest = target->localScale.x;
  for (int i = 0; i < 17; ++i) {
    Frame();
    lowest = std::min(lowest, target->localScale.x);
  }
  EXPECT_LT(lowest, 0.8f) << "a back swing goes past the start";
  EXPECT_EQ(target->localScale, (Vector3{0.8f, 0.8f, 0}));
}

TEST_F(TweenTest, PunchWithLinearEaseFollowsStraightSegments) {
  // The settings panel: one vibration in 0.2 s is two segments, 1/15 s out and 2/15 s back.
  target->localScale = {1, 1, 0};
  DOPunchScale(target, {0.2f, 0.2f, 0}, 0.2f, 1, 1).SetEase(Ease::Linear);
  Frames(2);  // 1/30 s: half way out
  EXPECT_NEAR(target->localScale.x, 1.1f, 1e-5);
  Frames(2);  // 1/15 s: at the punch
  EXPECT_NEAR(target->localScale.x, 1.2f, 1e-5);
  Frames(4);  // half way back
  EXPECT_NEAR(target->localScale.x, 1.1f, 1e-5);
}

TEST_F(TweenTest, CallbackMayStartAndKillTweensWhileTheStepRuns) {
  GameObject* other = GameObject::Create("other");
  // Moves a different object, so the target's x is written only by the first tween and the one its
  // callback starts.
  Tween later = DOMoveX(other->transform(), 9, 1);
  Tween chained;
  DOMoveX(target, 1, 0.1f).OnComplete([&] {
    // Both calls happen inside the manager's update, so the step has to cope with one tween
    // disappearing and another being added while it runs.
    later.Kill();
    chained = DOMoveX(target, 0, 0.1f).SetEase(Ease::Linear);
  });
  RunSeconds(0.1);
  EXPECT_FALSE(later.IsActive());
  ASSERT_TRUE(chained.IsActive());
  EXPECT_EQ(target->localPosition.x, 1) << "a tween started by a callback waits for the next frame";
  RunSeconds(0.1);
  EXPECT_EQ(target->localPosition.x, 0);
}

TEST_F(TweenTest, LoopingTweenYoyosBackToItsStart) {
  int calls = 0;
  // The duration is for one pass, so two passes take 1 s. At 0.75 s the way back from 2 to 0 is
  // half done, at 1. The callback belongs to the whole tween and does not run at the turn.
  DOMoveX(target, 2, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++calls; });
  RunSeconds(0.75);
  EXPECT_NEAR(target->localPosition.x, 1, 1e-4);
  RunSeconds(0.25);
  EXPECT_EQ(target->localPosition.x, 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
