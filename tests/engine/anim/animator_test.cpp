#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A fade overlay with a panel child, as the scene transitions use them.
class AnimatorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    overlay = GameObject::Create<RectTransform>("Overlay");
    overlayImage = overlay->AddComponent<Image>();
    panel = GameObject::Create<RectTransform>("Panel", overlay->transform());
    title = GameObject::Create("Title", panel->transform());
    animator = overlay->AddComponent<Animator>();
    animator->AddState("FadeIn", 0.5f).Alpha("", {{0, 0}, {0.5f, 1}});
    animator->AddState("FadeOut", 0.5f).Alpha("", {{0, 1}, {0.5f, 0}});
    animator->AddState("Idle", 1, true)
        .Scale("Panel", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}, {1, {1, 1, 1}}})
        .Position("Panel/Title", {{0, {0, 0, 0}}, {1, {10, 20, 0}}})
        .Active("Panel/Title", {{0, false}, {0.25f, true}});
  }

  GameObject* overlay = nullptr;
  Image* overlayImage = nullptr;
  GameObject* panel = nullptr;
  GameObject* title = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipLengthIsReadableAndAStateEndsHoldingItsLastPose) {
  ASSERT_NE(animator->GetClip("FadeIn"), nullptr);
  EXPECT_EQ(animator->GetClip("FadeIn")->length, 0.5f);
  EXPECT_EQ(animator->GetClip("Missing"), nullptr);
  animator->Play("FadeIn");
  EXPECT_EQ(overlayImage->color.a, 0) << "the first pose is applied at once";
  RunSeconds(0.25);
  EXPECT_NEAR(overlayImage->color.a, 0.5f, 1e-4);
  RunSeconds(1);
  EXPECT_EQ(overlayImage->color.a, 1);
  EXPECT_EQ(animator->stateTime(), 0.5);
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsBeginning) {
  animator->Play("FadeOut");
  RunSeconds(0.4);
  EXPECT_NEAR(overlayImage->color.a, 0.2f, 1e-4);
  animator->Play("FadeOut");
  EXPECT_EQ(overlayImage->color.a, 1);
  EXPECT_EQ(animator->stateTime(), 0);
  RunSeconds(0.25);
  EXPECT_NEAR(overlayImage->color.a, 0.5f, 1e-4);
  EXPECT_EQ(animator->currentState(), "FadeOut");
}

TEST_F(AnimatorTest, LoopingStateDrivesChildrenByPathAndStartsOver) {
  animator->Play("Idle");
  EXPECT_FALSE(title->activeSelf()) << "hidden by the key at 0";
  RunSeconds(0.5);
  EXPECT_NEAR(panel->transform()->localScale.x, 2, 1e-4);
  EXPECT_EQ(panel->transform()->localScale.z, 1);
  EXPECT_TRUE(title->activeSelf());
  EXPECT_NEAR(title->transform()->localPosition.y, 10, 1e-4);
  RunSeconds(0.6);  // 0.1 s into the second cycle
  EXPECT_NEAR(panel->transform()->localScale.x, 1.2f, 1e-4);
  EXPECT_FALSE(title->activeSelf()) << "the cycle starts over, hiding it again";
  EXPECT_NEAR(animator->stateTime(), 0.1, 1e-6);
}

TEST_F(AnimatorTest, UiObjectsMoveByTheirAnchoredPosition) {
  animator->AddState("Slide", 1).Position("Panel", {{0, {0, 0, 0}}, {1, {100, -50, 0}}});
  animator->Play("Slide");
  RunSeconds(1);
  auto* rect = static_cast<RectTransform*>(panel->transform());
  EXPECT_EQ(rect->anchoredPosition, (Vector2{100, -50}));
}

TEST_F(AnimatorTest, UnscaledAnimatorPlaysWhileTimeIsStopped) {
  Time::timeScale = 0;
  animator->Play("FadeIn");
  Frames(15);
  EXPECT_EQ(overlayImage->color.a, 0);
  animator->unscaledTime = true;
  Frames(15);
  EXPECT_NEAR(overlayImage->color.a, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, DefaultStateStartsOverEachTimeTheObjectIsShown) {
  animator->defaultState = "FadeIn";
  overlay->SetActive(false);
  overlay->SetActive(true);
  EXPECT_EQ(animator->currentState(), "FadeIn");
  RunSeconds(0.5);
  EXPECT_EQ(overlayImage->color.a, 1);
  overlay->SetActive(false);
  overlay->SetActive(true);
  EXPECT_EQ(overlayImage->color.a, 0);
}

TEST_F(AnimatorTest, UnknownStateAndMissingPathsAreReported) {
  animator->Play("FadeIn");
  animator->Play("Nope");
  EXPECT_TRUE(Logged("Animator on 'Overlay': no state 'Nope'"));
  EXPECT_EQ(animator->currentState(), "FadeIn");
  animator->AddState("Broken", 1).Alpha("Panel/Gone", {{0, 0}});
  animator->Play("Broken");
  EXPECT_TRUE(Logged("Animator on 'Overlay': state 'Broken' animates 'Panel/Gone', which is not there"));
  Frames(3);  // and plays on without it
}

}  // namespace
