#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

using UiTweenTest = tween_test::TweenFixture;

TEST_F(UiTweenTest, FadeChangesOnlyTheAlphaAndEndsExactly) {
  Image* panel = object->AddComponent<Image>();
  panel->color = {0.2f, 0.4f, 0.6f, 0};
  bool hidden = false;
  DOFade(panel, 1, 1).SetEase(Ease::Linear).OnComplete([&] { hidden = true; });
  RunSeconds(0.5);
  EXPECT_NEAR(panel->color.a, 0.5f, 1e-5);
  EXPECT_EQ(panel->color.r, 0.2f);
  EXPECT_EQ(panel->color.b, 0.6f);
  RunSeconds(0.5);
  EXPECT_EQ(panel->color.a, 1);
  EXPECT_TRUE(hidden);
}

TEST_F(UiTweenTest, SliderValueRunsFromWhereItIsAndListenersHearEachStep) {
  // The loading bar: whatever value it shows, to 1 in a second, then the next scene loads.
  Slider* bar = object->AddComponent<Slider>();
  bar->SetValueWithoutNotify(0.2f);
  int changes = 0;
  bar->onValueChanged.AddListener([&](float) { ++changes; });
  bool loaded = false;
  DOValue(bar, 1, 1).OnComplete([&] { loaded = true; });
  RunSeconds(0.5);
  EXPECT_NEAR(bar->value(), 0.2f + 0.8f * 0.75f, 1e-5) << "the default out-quad ease";
  EXPECT_FALSE(loaded);
  RunSeconds(0.5);
  EXPECT_EQ(bar->value(), 1);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(changes, 60);
}

// A shake: the punch kicks the anchored position out and swings back through it, ending exactly
// where it began, and leaves the object's size and anchors alone.
TEST_F(UiTweenTest, PunchingTheAnchoredPositionShakesItAndEndsWhereItBegan) {
  auto* badge = GameObject::Create<RectTransform>("Badge")->GetComponent<RectTransform>();
  badge->anchoredPosition = {10, 20};
  badge->sizeDelta = {200, 200};
  DOPunchAnchorPos(badge, {30, 0}, 0.5f, 10, 1);
  float left = 10, right = 10;
  for (int frame = 0; frame < 30; ++frame) {
    RunSeconds(1.0 / 60);
    left = std::min(left, badge->anchoredPosition.x);
    right = std::max(right, badge->anchoredPosition.x);
    EXPECT_EQ(badge->anchoredPosition.y, 20);
  }
  EXPECT_NEAR(right, 40, 0.5f) << "kicked the whole punch out";
  EXPECT_LT(left, 0) << "and swung back past its place";
  EXPECT_EQ(badge->anchoredPosition, (Vector2{10, 20}));
  EXPECT_EQ(badge->sizeDelta, (Vector2{200, 200}));
}

}  // namespace
