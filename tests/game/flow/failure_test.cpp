/*
 * Plays wrong answers through the real scenes and checks what follows: a replay from the start
 * after a failure in the first situation, and a popup with a countdown after a later one. From
 * that popup the level is either replayed, by the button or by the count running out, or continued
 * in the same situation by a reward. Tests drive the game with taps and frames, then read the
 * controller's widgets and the game clock. The last part repeats the continue on a level with
 * rain, whose effect can outlive a replay.
 */
#include "FlowFixture.h"
#include "engine/ui/Slider.h"
#include "game/items/CorrectProgress.h"

using namespace flow_test;

namespace {

// One step of the game clock, used as the tolerance where an event may land on either of two
// neighbouring frames.
constexpr double kFrame = 1.0 / 60.0;

class FailureTest : public FlowTest {
 protected:
  // Level 3 of the test levels: two situations, a boy.
  static constexpr int kLevel = 3;

  static bool PopupShown() { return Active("PopupEndGame"); }
  // Reached through the controller, so it can be read while the popup is hidden; a lookup by name
  // finds nothing then. Needs a started Gameplay scene, which StartLevel waits for.
  static game::TimeCountDown& Countdown() { return *Controller().timeCountDown; }
  static float ProgressValue() { return Controller().correctProgress->slider->value(); }

  // Fails situation 2; returns the game time the popup opened.
  double FailSituationTwo() {
    // PlayTo(2) gives the right answer to situation 1 first, so the failure is one that opens the
    // popup.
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
  // One of two situations is answered, so the bar stands at 1/2.
  EXPECT_FLOAT_EQ(ProgressValue(), 0.5f) << "the first right answer filled its share";
  EXPECT_FALSE(Active("ButtonReplay"));
  // The last frame before 0.5 s: a little over 4.5 of the five seconds remain and the label still
  // reads 5. It reads 2 from 2.5 s on, so the label fits a count rounded to the nearest second.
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
  // Half a second is 30 whole frames, so the gap between the count's end and the popup's closing
  // can be checked exactly.
  EXPECT_TIME(hidden - zero, 0.5);
  EXPECT_EQ(Countdown().iconTimeFill->fillAmount, 1);
  EXPECT_FALSE(Active("ButtonReplay"));
  ExpectBackToWaitingForPlay();
}

TEST_F(FailureTest, TheReplayButtonStopsTheCountAtOnce) {
  StartLevel(kLevel);
  FailSituationTwo();
  // Tap waits until the button can be reached, and the button appears only when the count reads 2,
  // so no separate wait is needed.
  const double tapped = Tap("ButtonReplay");
  EXPECT_FALSE(Countdown().startCountDown);
  const std::string shown = TextOf("TextTime");
  // Ten frames are about 0.17 s, inside the 0.5 s before the popup closes. Later the label would
  // no longer be found by name.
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
  // Read before the tap, so the half second run afterwards has to show a ring emptier than this.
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
  // Waiting for the button lets about half of the five seconds pass, so a ring that was not
  // refilled would be plain to see.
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
  // One frame takes about 1/300 of a five-second ring, leaving roughly 0.997. A count resumed from
  // the first failure would be near one half.
  EXPECT_GT(Countdown().iconTimeFill->fillAmount, 0.99f);
  Controller().ReceivedReward();
  Tap(RightItem(kLevel, 2));
  RunUntil([] { return Active("PanelLevelComplete"); });
}

// However many replays, the Play label pulses once: between its rest size and 1.1.
TEST_F(FailureTest, EveryReplayLeavesOnePulseOnThePlayLabel) {
  StartLevel(kLevel);
  RunUntil([] { return Tappable("ButtonPlay"); });
  // The baseline is taken while Play waits for its tap. A pulse left over from a replay would
  // raise the count above it at the same point of the next round.
  const size_t waiting = engine::TweenManager::Instance().activeCount();
  for (int replay = 1; replay <= 3; ++replay) {
    SCOPED_TRACE("replay " + std::to_string(replay));
    PlayTo(1);
    Tap(WrongItem(kLevel, 1));
    // Waiting for the intro first makes sure the replay has begun before Play is looked for.
    RunUntil([] { return Playing() == "intro"; });
    RunUntil([] { return Tappable("ButtonPlay"); });
    EXPECT_EQ(engine::TweenManager::Instance().activeCount(), waiting);
  }
  engine::Transform* label = Controller().btnPlay->transform()->GetChild(0);
  // Both start outside the expected range of 1 to 1.1, so the first frame sampled replaces them.
  // The 80 frames, about 1.3 s, have to take in both ends of the pulse.
  float smallest = 2, largest = 0;
  for (int i = 0; i < 80; ++i) {
    Frame();
    smallest = std::min(smallest, label->localScale.x);
    largest = std::max(largest, label->localScale.x);
  }
  EXPECT_NEAR(smallest, 1, 1e-3);
  EXPECT_NEAR(largest, 1.1, 1e-3);
}

// Level 8's rain sets in 13.5 s after the second right answer. A continue takes it away again
// where the story has not reached the rain yet (situation 2, with the rain left over from an
// earlier attempt: a replay does not stop it), and leaves it falling in situation 3.
struct RainCase {
  int situation;
  bool rainsAfterTheContinue;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RainCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RainCase& c, std::ostream* out) { *out << "situation " << c.situation; }

class LevelEightRainTest : public FailureTest, public testing::WithParamInterface<RainCase> {
 protected:
  static constexpr int kRainLevel = 8;
  static constexpr double kIdle = 0.5;  // the test levels' idle cycle

  static engine::ParticleSystem& Rain() { return *Story().rainFX; }
  // A second right answer, then a failure in situation 3 and a replay back to `situation`.
  void PlayAfterTheRainWasCalled(int situation) {
    // Reaching situation 3 takes the second right answer, which is what calls the rain. For
    // situation 2 the level is then failed, replayed and played forward again with that rain still
    // pending or falling.
    PlayTo(3);
    if (situation == 3) return;
    Tap(WrongItem(kRainLevel, 3));
    RunUntil(PopupShown);
    Tap("ButtonReplay");
    RunUntil([] { return Tappable("ButtonPlay"); });
    PlayTo(situation);
  }
};

TEST_P(LevelEightRainTest, AContinueStopsTheRainOnlyBeforeTheLastSituation) {
  const RainCase& c = GetParam();
  StartLevel(kRainLevel);
  PlayAfterTheRainWasCalled(c.situation);
  RunUntil([] { return Rain().isPlaying(); });
  ASSERT_EQ(Level().situationNumber, c.situation);
  Tap(WrongItem(kRainLevel, c.situation));
  RunUntil(PopupShown);
  Controller().ReceivedReward();
  const double reset = engine::Time::time;
  // Stops one frame short of the end of the 0.5 s idle cycle, so the single frame after it is the
  // one where the two cases part.
  RunTo(reset + kIdle - kFrame);
  EXPECT_TRUE(Rain().isPlaying()) << "untouched until the first idle cycle ends";
  Frame();
  EXPECT_EQ(Rain().isPlaying(), c.rainsAfterTheContinue);
  // Rain that had merely lost its looping would run dry within these six seconds, so still playing
  // in situation 3 means it was left alone. The loop flag must hold in both cases, even where the
  // rain was stopped.
  RunSeconds(6);  // past the end of the rain's 5 s emission cycle
  EXPECT_EQ(Rain().isPlaying(), c.rainsAfterTheContinue);
  EXPECT_TRUE(Rain().loop);
}

INSTANTIATE_TEST_SUITE_P(Situations, LevelEightRainTest, testing::Values(RainCase{2, false}, RainCase{3, true}),
                         [](const testing::TestParamInfo<RainCase>& info) {
                           // Gives the cases readable names, Situation2 and Situation3. GoogleTest
                           // requires such names to be unique and free of spaces or punctuation.
                           return "Situation" + std::to_string(info.param.situation);
                         });

}  // namespace
