#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

namespace {

using SequenceTest = tween_test::TweenFixture;

// The Play label's pulse: up to 1.1 and back to 1 in 0.6 s, then the same backwards, for ever.
Sequence Pulse(Transform* label) {
  Sequence pulse = Sequence::Create();
  pulse.Append(DOScale(label, {1.1f, 1.1f, 0}, 0.3f)).Append(DOScale(label, {1, 1, 0}, 0.3f));
  pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  return pulse;
}

TEST_F(SequenceTest, ChildrenPlayInTurnEachReadingItsStartWhenItsTurnComes) {
  target->localScale = {0.5f, 0.5f, 0};
  Sequence sequence = Sequence::Create();
  sequence.Append(DOScale(target, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(DOScale(target, {3, 3, 0}, 0.5f).SetEase(Ease::Linear));
  RunSeconds(0.25);
  EXPECT_NEAR(target->localScale.x, 0.75f, 1e-5);
  RunSeconds(0.5);  // 0.25 s into the second child, which started from 1
  EXPECT_NEAR(target->localScale.x, 2, 1e-5);
  RunSeconds(0.25);
  EXPECT_EQ(target->localScale.x, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoPassPlaysTheTimelineBackwardsAndReturnsToTheStart) {
  target->localScale = {1, 1, 0};
  Sequence pulse = Pulse(target);
  // The sequence's own timeline is linear; each child keeps its default out-quad.
  RunSeconds(0.15);
  EXPECT_NEAR(target->localScale.x, 1.075f, 1e-5);
  RunSeconds(0.15);
  EXPECT_NEAR(target->localScale.x, 1.1f, 1e-5);
  RunSeconds(0.3);  // end of the first pass
  EXPECT_NEAR(target->localScale.x, 1, 1e-5);
  RunSeconds(0.15);  // backwards through the second child: at its own half way again
  EXPECT_NEAR(target->localScale.x, 1.025f, 1e-5);
  RunSeconds(0.15);
  EXPECT_NEAR(target->localScale.x, 1.1f, 1e-5);
  RunSeconds(0.3);  // backwards through the first child, down to where it started
  EXPECT_EQ(target->localScale.x, 1);
  EXPECT_TRUE(pulse.IsActive()) << "an infinite loop never completes";
}

TEST_F(SequenceTest, BackwardPassRunsEachChildsOwnEasingBackwards) {
  target->localPosition = {0, 0, 0};
  Sequence sequence = Sequence::Create();
  sequence.Append(DOMoveX(target, 1, 0.5f)).Append(DOMoveX(target, 2, 0.5f).SetEase(Ease::InQuad));
  sequence.SetLoops(2, LoopType::Yoyo);
  RunSeconds(0.75);
  const float forward = target->localPosition.x;
  RunSeconds(0.5);  // 1.25 s: the backward pass is at timeline time 0.75 again
  EXPECT_NEAR(target->localPosition.x, forward, 1e-4);
  EXPECT_NEAR(forward, 1 + 0.25f, 1e-4);
  RunSeconds(0.5);  // 1.75 s: timeline time 0.25, in the out-quad child
  EXPECT_NEAR(target->localPosition.x, 0.75f, 1e-4);
}

TEST_F(SequenceTest, FiniteYoyoEndsAtTheStartWithOneCallback) {
  target->localScale = {1, 1, 0};
  int calls = 0;
  Sequence sequence = Sequence::Create();
  sequence.Append(DOScale(target, {2, 2, 0}, 0.25f)).Append(DOScale(target, {4, 4, 0}, 0.25f));
  sequence.SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++calls; });
  RunSeconds(0.5);
  EXPECT_EQ(target->localScale.x, 4);
  RunSeconds(0.5);
  EXPECT_EQ(target->localScale.x, 1);
  EXPECT_EQ(calls, 1);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, RestartLoopRewindsToTheStartEachPass) {
  Sequence sequence = Sequence::Create();
  sequence.Append(DOMoveX(target, 3, 0.3f).SetEase(Ease::Linear));
  sequence.SetLoops(3);
  RunSeconds(0.4);  // 0.1 s into the second pass
  EXPECT_NEAR(target->localPosition.x, 1, 1e-4);
  RunSeconds(0.5);
  EXPECT_EQ(target->localPosition.x, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LongFrameCrossingSeveralChildrenAndPassesKeepsThemInOrder) {
  target->localPosition = {0, 0, 0};
  Sequence sequence = Sequence::Create();
  sequence.Append(DOMoveX(target, 1, 0.1f).SetEase(Ease::Linear))
      .Append(DOMoveX(target, 5, 0.1f).SetEase(Ease::Linear));
  sequence.SetLoops(-1, LoopType::Yoyo);
  Player::Frame(0.25);  // the whole first pass, then half of the second child going back
  EXPECT_NEAR(target->localPosition.x, 3, 1e-4);
}

TEST_F(SequenceTest, DestroyedChildTargetEndsTheSequenceSilently) {
  bool called = false;
  Sequence pulse = Pulse(target);
  pulse.OnComplete([&] { called = true; });
  RunSeconds(0.4);
  Destroy(object);
  RunSeconds(1);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_FALSE(called);
}

TEST_F(SequenceTest, SeveralPulsesOnOneLabelRunSideBySide) {
  // Every replay starts a new pulse without stopping the old one.
  Sequence first = Pulse(target);
  RunSeconds(0.2);
  Sequence second = Pulse(target);
  RunSeconds(1);
  EXPECT_TRUE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(TweenManager::Instance().activeCount(), 2u);
}

TEST_F(SequenceTest, ChildCallbackRunsWhenPlaybackPassesItsEndGoingForwards) {
  int firstEnds = 0;
  Sequence sequence = Sequence::Create();
  sequence.Append(DOMoveX(target, 1, 0.2f).OnComplete([&] { ++firstEnds; }))
      .Append(DOMoveX(target, 2, 0.2f));
  sequence.SetLoops(3);
  RunSeconds(1.2);
  EXPECT_EQ(firstEnds, 3);
}

TEST_F(SequenceTest, ChildCallbackThatKillsItsSequenceEndsItThereAndSparesWhatItStarts) {
  int sequenceEnds = 0;
  Tween started;
  Sequence sequence = Sequence::Create();
  // The last child ends with the sequence's last pass, so the kill lands in the frame the
  // sequence would have completed; the new tween takes the slot the sequence freed.
  sequence.Append(DOMoveX(target, 1, 0.2f).OnComplete([&] {
    sequence.Kill();
    started = DOMoveX(target, 5, 0.2f).SetEase(Ease::Linear);
  }));
  sequence.OnComplete([&] { ++sequenceEnds; });
  RunSeconds(0.2);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(sequenceEnds, 0);
  ASSERT_TRUE(started.IsActive()) << "the killed sequence's completion must not reach the new tween";
  RunSeconds(0.2);
  EXPECT_EQ(target->localPosition.x, 5);
}

TEST_F(SequenceTest, AppendIsRefusedOnceTheSequenceHasStartedAndForNestedSequences) {
  Sequence sequence = Sequence::Create();
  sequence.Append(DOMoveX(target, 1, 1));
  sequence.Append(Sequence::Create());
  EXPECT_TRUE(Logged("Sequence.Append: a sequence cannot be appended to another"));
  Frame();
  Tween late = DOMoveX(target, 9, 1);
  sequence.Append(late);
  EXPECT_TRUE(Logged("Sequence.Append: a sequence cannot grow once it has started"));
  EXPECT_TRUE(late.IsActive()) << "a refused tween plays on its own";
}

}  // namespace
