#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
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

}  // namespace
