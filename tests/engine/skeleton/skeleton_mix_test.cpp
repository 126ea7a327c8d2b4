// Cross-fades: setting an animation blends the bones from the old pose to the new one over the
// authored mix, so a story beat never snaps.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"

using namespace engine;

namespace {

class SkeletonMixTest : public testing_support::SkeletonFixture<> {};

TEST_F(SkeletonMixTest, BonesAreHalfwayThroughTheCrossFadeAtHalfTheMix) {
  SkeletonAnimation* character = MakeCharacter();
  Skeleton& skeleton = *character->Skeleton();
  character->AnimationState()->SetAnimation(0, "idle1", true);
  Frames(30);  // idle1 at 0.5 s: armR at 80°
  auto win = character->AnimationState()->SetAnimation(0, "win1", false);
  ASSERT_DOUBLE_EQ(win->mixDuration(), 0.2f);

  Frames(6);  // 0.1 s of the 0.2 s mix
  // idle1 at 0.6 s: armR 82°, armL and hip unkeyed (setup); win1 at 0.1 s: armR -30°, armL 30°,
  // hip raised 0.12.
  EXPECT_NEAR(win->MixAlpha(), 0.5f, 1e-5);
  EXPECT_NEAR(skeleton.FindBone("armR")->local.rotation, (82.0f - 30.0f) / 2, 1e-3);
  EXPECT_NEAR(skeleton.FindBone("armL")->local.rotation, 15.0f, 1e-3);
  EXPECT_NEAR(skeleton.FindBone("hip")->local.y, 1.06f, 1e-5);

  Frames(6);
  EXPECT_EQ(win->mixingFrom(), nullptr) << "the old entry is let go once the mix is over";
  EXPECT_NEAR(skeleton.FindBone("armR")->local.rotation, -60.0f, 1e-3) << "win1 alone at 0.2 s";
}

TEST_F(SkeletonMixTest, WithoutAMixTheNewAnimationShowsAtOnce) {
  SkeletonAnimation* character = MakeCharacter();
  character->AnimationState()->SetAnimation(0, "intro1", false);
  Frames(15);
  auto lose = character->AnimationState()->SetAnimation(0, "lose1", false);
  EXPECT_EQ(lose->mixDuration(), 0);
  Frame();
  Bone* head = character->Skeleton()->FindBone("head");
  EXPECT_NEAR(head->local.rotation, -20.0f / 15, 1e-4) << "lose1 alone, one frame in";
  EXPECT_NEAR(character->Skeleton()->FindBone("armR")->local.rotation, 0, 1e-4) << "intro1's arm is back at setup";
}

// Turning from 170° to -170° is a 20° turn, not a 340° swing back through 0°.
TEST_F(SkeletonMixTest, RotationBlendsTheShortWayRound) {
  EXPECT_NEAR(BonePose::Lerp({0, 0, 170}, {0, 0, -170}, 0.5f).rotation, 180.0f, 1e-4);
  EXPECT_NEAR(BonePose::Lerp({0, 0, -170}, {0, 0, 170}, 0.25f).rotation, -175.0f, 1e-4);
  EXPECT_NEAR(BonePose::Lerp({0, 0, 10}, {0, 0, 50}, 0.5f).rotation, 30.0f, 1e-4);
}

TEST_F(SkeletonMixTest, SlotColourFadesWithTheMix) {
  SkeletonAnimation* character = MakeCharacter();
  character->AnimationState()->SetAnimation(0, "idle1", true);
  Frame();
  character->AnimationState()->SetAnimation(0, "lose1", false);
  Frames(6);  // half of the 0.2 s mix; lose1 at 0.1 s is 40% of the way to grey
  const float lose1Grey = 1.0f + (160.0f / 255.0f - 1.0f) * 0.4f;
  EXPECT_NEAR(character->Skeleton()->FindSlot("body")->color.r, 1.0f + (lose1Grey - 1.0f) * 0.5f, 1e-4)
      << "idle1 does not key the colour, so the slot blends from what it had";
}

}  // namespace
