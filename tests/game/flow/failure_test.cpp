#include "FlowFixture.h"
#include "engine/ui/Slider.h"
#include "game/items/CorrectProgress.h"

using namespace flow_test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FailureTest : public FlowTest {
 protected:
  // Level 3 of the test levels: two situations, a boy.
  static constexpr int kLevel = 3;

  static bool PopupShown() { return Active("PopupEndGame"); }
  static game::TimeCountDown& Countdown() { return *Controller().timeCountDown; }
  static float ProgressValue() { return Controller().correctProgress->slider->value(); }

  // Fails situation 2; returns the game time the popup opened.
  double FailSituationTwo() {
    PlayTo(2);
    Tap(WrongItem(kLevel, 2));
    return RunUntil(PopupShown);
  }
  // The replay is over: situation 1 again, Play on offer.
  void ExpectBackToWaitingForPlay() {
    EXPECT_EQ(Level().situationNumber, 1);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Active("ButtonMap"));
    EXPECT_TRUE(Active("ButtonSetting"));
    EXPECT_EQ(ProgressValue(), 0) << "the progress bar is empty";
    RunUntil([] { return Tappable("ButtonPlay"); });
  }
};

TEST_F(FailureTest, AFailureInTheFirstSituationReplaysTheLevel) {
  StartLevel(kLevel);
  PlayTo(1);
  Tap(WrongItem(kLevel, 1));
  RunUntil([] { return Playing() == "intro"; });
  EXPECT_FALSE(PopupShown()) << "no popup for the first situation";
  ExpectBackToWaitingForPlay();
  Tap("ButtonPlay");
  RunUntil([] { return Tappable(RightItem(kLevel, 1)); });
}

TEST_F(FailureTest, TheCountdownOffersReplayAtTwoAndReplaysAtZero) {
  StartLevel(kLevel);
  const double opened = FailSituationTwo();
  EXPECT_EQ(Level().situationNumber, 2);
  EXPECT_FLOAT_EQ(ProgressValue(), 0.5f) << "the first right answer filled its share";
  EXPECT_FALSE(Active("ButtonReplay"));
  RunTo(opened + 0.5 - kFrame);
  EXPECT_EQ(TextOf("TextTime"), "5");

  const double two = RunUntil([] { return TextOf("TextTime") == "2"; });
  EXPECT_GE(two, opened + 2.5 - 1e-6);
  EXPECT_LE(two, opened + 2.5 + kFrame + 1e-6);
  EXPECT_TRUE(Active("ButtonReplay")) << "shown on the first frame that reads 2";

  const double zero = RunUntil([] { return !Countdown().startCountDown; });
  EXPECT_NEAR(zero, opened + 5, kFrame + 1e-6);
  EXPECT_EQ(TextOf("TextTime"), "0");
  EXPECT_EQ(Countdown().iconTimeFill->fillAmount, 0) << "empty until the replay refills it";
  const double hidden = RunUntil([] { return !PopupShown(); });
  EXPECT_TIME(hidden - zero, 0.5);
  EXPECT_EQ(Countdown().iconTimeFill->fillAmount, 1);
  EXPECT_FALSE(Active("ButtonReplay"));
  ExpectBackToWaitingForPlay();
}

TEST_F(FailureTest, TheReplayButtonStopsTheCountAtOnce) {
  StartLevel(kLevel);
  FailSituationTwo();
  const double tapped = Tap("ButtonReplay");
  EXPECT_FALSE(Countdown().startCountDown);
  const std::string shown = TextOf("TextTime");
  Frames(10);
  EXPECT_EQ(TextOf("TextTime"), shown) << "the number no longer moves";
  const double hidden = RunUntil([] { return !PopupShown(); });
  EXPECT_NEAR(hidden - tapped, 0.5, kFrame + 1e-6);
  ExpectBackToWaitingForPlay();
}

TEST_F(FailureTest, SaveWithoutNetworkDoesNothingAndTheCountGoesOn) {
  StartLevel(kLevel);
  FailSituationTwo();
  engine::Application::OverrideReachability(engine::NetworkReachability::NotReachable);
  const float before = Countdown().iconTimeFill->fillAmount;
  Tap("ButtonSave");
  EXPECT_TRUE(Logged("Error. Check internet connection!"));
  Frames(30);
  EXPECT_TRUE(PopupShown());
  EXPECT_TRUE(Countdown().startCountDown);
  EXPECT_LT(Countdown().iconTimeFill->fillAmount, before);
}

TEST_F(FailureTest, ARewardContinuesTheSameSituationAndTheNextFailureStartsAFullRing) {
  StartLevel(kLevel);
  FailSituationTwo();
  RunUntil([] { return Active("ButtonReplay"); });
  Controller().ReceivedReward();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Countdown().iconTimeFill->fillAmount, 1);
  EXPECT_TRUE(Countdown().startCountDown) << "left armed; it pauses with its hidden popup";
  EXPECT_EQ(Level().situationNumber, 2);
  RunUntil([] { return Tappable(WrongItem(kLevel, 2)); });

  Frames(60);
  EXPECT_EQ(Countdown().iconTimeFill->fillAmount, 1) << "no count while the popup is hidden";
  Tap(WrongItem(kLevel, 2));
  RunUntil(PopupShown);
  EXPECT_TRUE(Active("ButtonReplay")) << "a replay button shown before the reward stays";
  Frame();
  EXPECT_GT(Countdown().iconTimeFill->fillAmount, 0.99f);
  Controller().ReceivedReward();
  Tap(RightItem(kLevel, 2));
  RunUntil([] { return Active("PanelLevelComplete"); });
}

// However many replays, the Play label pulses once: between its rest size and 1.1.
TEST_F(FailureTest, EveryReplayLeavesOnePulseOnThePlayLabel) {
  StartLevel(kLevel);
  RunUntil([] { return Tappable("ButtonPlay"); });
  const size_t waiting = engine::TweenManager::Instance().activeCount();
  for (int replay = 1; replay <= 3; ++replay) {
    SCOPED_TRACE("replay " + std::to_string(replay));
    PlayTo(1);
    Tap(WrongItem(kLevel, 1));
    RunUntil([] { return Playing() == "intro"; });
    RunUntil([] { return Tappable("ButtonPlay"); });
    EXPECT_EQ(engine::TweenManager::Instance().activeCount(), waiting);
  }
  engine::Transform* label = Controller().btnPlay->transform()->GetChild(0);
  float smallest = 2, largest = 0;
  for (int i = 0; i < 80; ++i) {
    Frame();
    smallest = std::min(smallest, label->localScale.x);
    largest = std::max(largest, label->localScale.x);
  }
  EXPECT_NEAR(smallest, 1, 1e-3);
  EXPECT_NEAR(largest, 1.1, 1e-3);
}

}  // namespace
