/*
 * Plays whole levels through the running scene and checks the order and time of each step:
 * pre-play, Play, the offered items, the tap, the win or lose animation, and then the next
 * situation, the outro, a replay or the end-of-game popup. Times are read from the engine clock
 * and compared with the animation lengths below, so these must agree with the test levels. Calls
 * to ads, popups and replays are found by name through TimesOf. The last part follows one level's
 * camera from Play to the outro, sampling it every frame to find each slide.
 */
#include "GameplayTestScene.h"
#include "engine/ui/Slider.h"
#include "game/data/GamePreference.h"
#include "game/items/CorrectProgress.h"

using namespace gameplay_test;
using game::GamePreference;

namespace {

constexpr double kStep = 1.0 / 60.0;
// The test levels' animation lengths (tests/fixtures/levels/make_levels.py).
constexpr double kPrePlayIntro = 0.5;
constexpr double kIntro = 1.5;
constexpr double kIdle = 0.5;
constexpr double kWin = 1.0;
constexpr double kOutro = 1.0;
// The item status: the verdict shows for 1 s, then the choice shrinks away over 0.2 s.
constexpr double kItemStatus = 1.2;

class SituationChainTest : public GameplayTest {
 protected:
  // A tap is handled at the start of its frame, before the skeleton advances by that frame.
  double TapStart(const std::string& item) { return Tap(item) - kStep; }
  float Progress() const { return parts.correctProgress->GetComponent<engine::Slider>()->value(); }
  bool PlayShown() const { return game::GameplayController::Instance->btnPlay->gameObject()->activeSelf(); }
};

TEST_F(SituationChainTest, ThePrePlayAnimationRunsOneIntroThenIdlesAndOffersPlay) {
  Load(3);
  EXPECT_EQ(Playing(), "intro");
  EXPECT_TRUE(Camera().isCameraFollow) << "the camera follows the bone from the start";
  const double idle = RunUntil([] { return Playing() == "idle"; });
  EXPECT_TIME(idle, kPrePlayIntro);
  EXPECT_TRUE(PlayShown());
  const double off = RunUntil([] { return !Camera().isCameraFollow; });
  EXPECT_TIME(off, kPrePlayIntro + 0.15);
  EXPECT_FALSE(Camera().cameraFollowX || Camera().cameraFollowY);
  // Two seconds cover four more idle cycles of 0.5 s, enough for a handler still attached to act
  // again.
  RunSeconds(2);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_TRUE(PlayShown()) << "the handler detached itself: later cycles change nothing";
}

TEST_F(SituationChainTest, WhereThePlayerCameFromDecidesWhenThePrePlayStarts) {
  struct Case {
    std::optional<std::string> from;
    int level;
    std::optional<double> delay;  // after the scene's first frame; none: it never starts
  };
  const Case cases[] = {
      {std::nullopt, 2, 0},  // the active scene, Gameplay
      {"Map", 2, 0.5},       // level 2 from the map waits half a second
      {"Map", 4, 0},
      {"Loading", 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.value_or("Gameplay") + " level " + std::to_string(c.level));
    game::AppData::nameScene = c.from;
    Load(c.level);
    // Delays count from the frame on which Load returns. The loop gives up 2 s later, well past
    // the longest expected wait of 0.5 s, and for the row that does not start this is how it ends.
    const double firstFrame = engine::Time::time;
    while (Playing().empty() && engine::Time::time < firstFrame + 2) Frame();
    if (!c.delay) {
      EXPECT_EQ(Playing(), "");
      continue;
    }
    EXPECT_TIME(engine::Time::time, firstFrame + *c.delay);
    EXPECT_EQ(Playing(), "intro");
  }
}

TEST_F(SituationChainTest, AOneSituationLevelGoesFromTheWinToTheOutroAndTheLevelComplete) {
  ReachSituation(4, 1);
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Bad1", "Good1"}));
  const double tap = TapStart("Good1");
  EXPECT_TRUE(Logged("Correct"));
  EXPECT_EQ(Playing(), "win1");
  const double outro = RunUntil([] { return Playing() == "outro"; });
  EXPECT_TIME(outro, tap + kWin);
  EXPECT_FLOAT_EQ(Progress(), 1);
  // Exact equality of doubles holds here because both values are the clock's reading on the same
  // frame.
  EXPECT_EQ(TimesOf("SetCharacterWin"), std::vector<double>{outro});
  EXPECT_TRUE(ItemNamed("Good1")->iconCorrect->gameObject()->activeSelf()) << "the verdict shows";
  const double popup = RunUntil([] { return !TimesOf("ShowPopupNextLevel").empty(); });
  EXPECT_TIME(popup, tap + kWin + kOutro);
  EXPECT_EQ(Level().situationNumber, 1);
  EXPECT_TRUE(TimesOf("ShowInterstitialAd").empty());
}

TEST_F(SituationChainTest, ATwoSituationLevelEntersSituationTwoAndEndsAfterItsWin) {
  ReachSituation(3, 1);
  const double tap = TapStart("Good1");
  const double second = RunUntil([] { return Level().situationNumber == 2; });
  EXPECT_TIME(second, tap + kWin);
  EXPECT_EQ(Playing(), "intro2");
  EXPECT_FLOAT_EQ(Progress(), 0.5f);
  const double offer = RunUntil([] { return Tappable("Good2"); });
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Bad2", "Good2"}));
  // The item becomes tappable one frame after the offer, so the tolerance is one step plus a
  // little for rounding.
  EXPECT_NEAR(offer, tap + kWin + kIntro, kStep + 1e-6) << "offered at the end of intro2, tappable a frame later";
  const double tap2 = TapStart("Good2");
  RunUntil([] { return !TimesOf("ShowPopupNextLevel").empty(); });
  EXPECT_TIME(TimesOf("ShowPopupNextLevel")[0], tap2 + kWin + kOutro);
  EXPECT_FLOAT_EQ(Progress(), 1);
  EXPECT_TRUE(TimesOf("ShowInterstitialAd").empty());
}

TEST_F(SituationChainTest, AThreeSituationLevelAsksForOneInterstitialAfterItsSecondWin) {
  ReachSituation(5, 2);
  EXPECT_TRUE(TimesOf("ShowInterstitialAd").empty());
  // The bar shows the share of situations won: one of three here, two of three after the next win,
  // and full after the last.
  EXPECT_NEAR(Progress(), 1.0f / 3, 1e-6);
  const double tap = TapStart("Drum");
  const double third = RunUntil([] { return Level().situationNumber == 3; });
  EXPECT_TIME(third, tap + kWin);
  EXPECT_EQ(TimesOf("ShowInterstitialAd"), std::vector<double>{third}) << "when win2 ends, before situation 3";
  EXPECT_NEAR(Progress(), 2.0f / 3, 1e-6);
  Tap("Flute");
  RunUntil([] { return !TimesOf("ShowPopupNextLevel").empty(); });
  EXPECT_EQ(TimesOf("ShowInterstitialAd").size(), 1u);
  EXPECT_FLOAT_EQ(Progress(), 1);
}

TEST_F(SituationChainTest, LevelSevenGoesStraightToEachIdleAndOffersAtTheEndOfEveryCycle) {
  ReachSituation(7, 1);
  const double tap = TapStart("Good1");
  RunUntil([] { return Level().situationNumber == 2; });
  EXPECT_EQ(Playing(), "idle2") << "no intro";
  EXPECT_TRUE(ItemNamed("Good1")->iconCorrect->gameObject()->activeSelf()) << "the verdict still shows";
  // The first cycles end while the verdict still holds the choice: nothing is offered yet.
  RunTo(tap + kWin + kIdle * 2);
  // Counted from the tap, situation 2 begins at 1 s and its idle cycles end at 1.5, 2 and 2.5 s.
  // The verdict holds the choice for 1.2 s after the win, until 2.2 s, so the third cycle is the
  // first whose end can offer the new items.
  EXPECT_FALSE(Tappable("Good2"));
  const double offered = RunUntil([] { return Offered() == std::vector<std::string>{"Bad2", "Good2"}; });
  EXPECT_TIME(offered, tap + kWin + kIdle * 3);
  EXPECT_EQ(Playing(), "idle2");
}

TEST_F(SituationChainTest, TheSkinFollowsTheCharacterAndTheSavedDress) {
  struct Case {
    const char* what;
    int level;
    std::optional<std::string> saved;
    std::string skin;  // "" for the skeleton's default
  };
  // With nothing saved, a level with both characters wears vay1 and a female one vay_ngu. A saved
  // dress replaces either, except on level 1, which keeps vay_ngu. The male row has a saved dress
  // too, and it is not used.
  const Case cases[] = {
      {"both, nothing saved", 2, std::nullopt, "vay1"},
      {"both, saved dress", 7, "vay2", "vay2"},
      {"female, saved dress", 5, "vay2", "vay2"},
      {"female on level 1 with a saved dress", 1, "vay2", "vay_ngu"},
      {"female, nothing saved", 8, std::nullopt, "vay_ngu"},
      {"male", 3, "vay2", ""},
      {"none", 4, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteKey(GamePreference::SkinFemale);
    if (c.saved) GamePreference::SetSkinFemale(*c.saved);
    Load(c.level);
    const engine::Skin* skin = Story().skeletonRenderer->Skeleton()->skin();
    EXPECT_EQ(skin ? skin->name() : "", c.skin);
    EXPECT_EQ(engine::PlayerPrefs::HasKey(GamePreference::SkinFemale), c.saved.has_value()) << "only the saved dress is saved again";
    if (c.saved) {
      EXPECT_EQ(GamePreference::GetSkinFemale(), *c.saved);
    }
  }
}

TEST_F(SituationChainTest, AFailureInSituationOneReplaysAndAskForAnInterstitial) {
  ReachSituation(3, 1);
  const double tap = TapStart("Bad1");
  EXPECT_TRUE(Logged("Wrong"));
  EXPECT_EQ(Playing(), "lose1");
  const double loop = RunUntil([] { return Playing() == "lose1_loop"; });
  EXPECT_TIME(loop, tap + 1.0);
  // The request comes on the very frame the loop starts, 1 s after the tap. The replay waits for
  // the item status as well, so it comes 2.2 s after the tap.
  EXPECT_EQ(TimesOf("ShowInterstitialAd"), std::vector<double>{loop});
  EXPECT_TRUE(ItemNamed("Bad1")->iconFail->gameObject()->activeSelf());
  RunUntil([] { return !TimesOf("Replay").empty(); });
  EXPECT_TIME(TimesOf("Replay")[0], loop + kItemStatus);
  EXPECT_TRUE(TimesOf("GameOver").empty());
}

TEST_F(SituationChainTest, AFailureLaterEndsInTheEndOfGamePopup) {
  ReachSituation(5, 2);
  const double tap = TapStart("Egg");
  const double loop = RunUntil([] { return Playing() == "lose2_loop"; });
  EXPECT_TIME(loop, tap + 1.0);
  RunUntil([] { return !TimesOf("GameOver").empty(); });
  EXPECT_TIME(TimesOf("GameOver")[0], loop + kItemStatus);
  EXPECT_TRUE(TimesOf("Replay").empty());
  EXPECT_TRUE(TimesOf("ShowInterstitialAd").empty()) << "a later failure asks for none";
}

TEST_F(SituationChainTest, AContinueOffersTheSameSituationAgainFromItsIdle) {
  ReachSituation(5, 2);
  Tap("Egg");
  RunUntil([] { return !TimesOf("GameOver").empty(); });
  const float progress = Progress();
  // Stands for the player's continue. The situation number and the progress bar must come through
  // unchanged, and only the animation and the items are set back.
  game::SituationManager::instance->ResetStateAnimationSituation();
  Camera().LoadCameraSetting();  // as the reward does right after
  EXPECT_EQ(Playing(), "idle2") << "the failure loop stops at once";
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Drum", "Egg"}));
  const double reset = engine::Time::time;
  EXPECT_TRUE(Camera().isCameraFollow);
  const double off = RunUntil([] { return !Camera().isCameraFollow; });
  EXPECT_TIME(off, reset + kIdle + 0.1) << "following stops 0.1 s after the first idle cycle";
  EXPECT_TRUE(Tappable("Drum"));
  EXPECT_TRUE(Tappable("Egg"));
  EXPECT_EQ(Level().situationNumber, 2);
  EXPECT_FLOAT_EQ(Progress(), progress);
}

TEST_F(SituationChainTest, OnLevelTwoAContinueStopsFollowingAtTheNextFrameOnly) {
  ReachSituation(2, 2);
  Tap("Bad2");
  RunUntil([] { return !TimesOf("GameOver").empty(); });
  game::SituationManager::instance->ResetStateAnimationSituation();
  Camera().LoadCameraSetting();
  EXPECT_FLOAT_EQ(Camera().offSetX, -1.8f);
  EXPECT_FLOAT_EQ(Camera().offSetY, 1.39f);
  const double reset = engine::Time::time;
  Frame();
  EXPECT_FALSE(Camera().isCameraFollow);
  // Following is switched on again by hand, so a second switch-off would show. On level 5 that one
  // comes 0.6 s after the reset; the run goes on to 1 s to be past it.
  Camera().isCameraFollow = true;
  RunTo(reset + kIdle + 0.5);
  EXPECT_TRUE(Camera().isCameraFollow) << "the end of the first idle leaves the camera alone";
}

TEST_F(SituationChainTest, AReplayGoesBackToSituationOneAndThePrePlay) {
  ReachSituation(5, 3);
  Tap("Glove");
  RunUntil([] { return !TimesOf("GameOver").empty(); });
  // Hidden by hand, so finding it shown later proves that the replayed pre-play offers it again.
  game::GameplayController::Instance->btnPlay->gameObject()->SetActive(false);
  game::SituationManager::instance->ResetStateAnimationToFirstSituation();
  const double reset = engine::Time::time;
  EXPECT_EQ(Level().situationNumber, 1);
  EXPECT_EQ(Playing(), "intro");
  for (const auto& item : Items().listItem) EXPECT_TRUE(item->GetComponent<engine::Button>()->interactable);
  const double idle = RunUntil([] { return Playing() == "idle"; });
  EXPECT_TIME(idle, reset + kPrePlayIntro);
  EXPECT_TRUE(PlayShown());
  PressPlay();
  EXPECT_EQ(Playing(), "intro1");
  RunUntil([] { return Tappable("Apple"); });
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Apple", "Banana"}));
}

// Level 14 of the test levels has no special case and camera fields that all differ
// (make_levels.py), so each slide and follow switch of its story shows which field it took.
constexpr int kDistinctCameraLevel = 14;
// These values must equal those in level 14's record, as the tests compare the camera with them
// directly.
constexpr float kRecordOffsetX = 0.35f;
constexpr float kRecordOffsetY = -0.45f;
constexpr float kRecordSize = 7.25f;
// Long enough for every phase's slide and intro to end.
constexpr double kPhaseLength = 3.5;

// What level 14's record asks of the camera in one phase of the story, timed from the moment
// the phase begins: Play for situation 1, the end of the previous win for the others.
struct CameraPhase {
  const char* name;
  float target, delay, duration;         // movePos<n>, timeDelayCameraMove<n>, speedSituation<n>
  // Left empty, a switch is neither disturbed beforehand nor checked.
  std::optional<bool> followAtStart;     // followCameraIntro<n> or followCameraOutro, by the second frame
  std::optional<bool> followAfterIntro;  // followCameraSituation<n>, from the end of the intro
};

// Each slide has to fit in a stretch without following, or it could not be seen. Situation 1
// slides from 0.25 to 1.25 s and situation 2 from 0.75 to 1.25 s, both before the intro ends at
// 1.5 s and following starts. Situation 3 follows until 1.5 s and slides from 1.75 to 3.25 s. The
// outro does not follow and slides from 1.25 to 3.25 s.
const CameraPhase kDistinctCameraPhases[] = {
    {"situation 1", 3.5f, 0.25f, 1, std::nullopt, true},
    {"situation 2", -2.5f, 0.75f, 0.5f, false, true},
    {"situation 3", 6.5f, 1.75f, 1.5f, true, false},
    {"outro", 9.5f, 1.25f, 2, false, std::nullopt},
};

// The camera at the end of a frame, `time` seconds into a phase.
struct CameraSample {
  double time;
  float x;
  bool following;  // on X
};

// When a slide moved the camera while it was not following, and where it went.
struct SlideSeen {
  std::optional<double> start, end;  // the first frame that moves, the first at the target
  float from = 0;                    // where it stood before
  std::optional<float> halfway;      // at half its duration
};

// Finds the slide by comparing neighbouring samples. The start is the first change of X with
// following off in both, so a move made by following, or the jump on switching it, is not taken
// for a slide. A field stays empty if its moment is not found, and the caller must check before
// reading it.
SlideSeen SeeSlide(const std::vector<CameraSample>& samples, const CameraPhase& phase) {
  SlideSeen seen;
  for (size_t i = 1; i < samples.size(); ++i) {
    const CameraSample& before = samples[i - 1];
    const CameraSample& now = samples[i];
    if (!seen.start && !before.following && !now.following && now.x != before.x) {
      seen.start = now.time;
      seen.from = before.x;
    }
    if (seen.start && !seen.end && std::abs(now.x - phase.target) < 1e-4f) seen.end = now.time;
    // The first step falls on the frame the delay ends, so half the slide is done one frame before
    // the half-time. For situation 1 that is 0.25 + 0.5 - 1/60 s, after 30 of 60 steps. Sample
    // times are sums of fractions, hence the tolerance.
    if (std::abs(now.time - (phase.delay + phase.duration / 2 - kStep)) < 1e-6) seen.halfway = now.x;
  }
  return seen;
}

class DistinctCameraTest : public SituationChainTest {
 protected:
  static void SetFollowing(bool on) { Camera().isCameraFollow = Camera().cameraFollowX = on; }
  static bool Following() { return Camera().isCameraFollow && Camera().cameraFollowX; }
  // Stricter than comparing Following() with on: for off, both switches must be off, while
  // Following() is already false when just one is.
  static bool FollowingIs(bool on) { return Camera().isCameraFollow == on && Camera().cameraFollowX == on; }

  // Starts the phase: Play, or the previous situation's right answer; returns when it begins.
  double Begin(size_t phase) {
    // Situation 1 begins at once with Play. A later phase begins when the win of the situation
    // before it ends, so the returned time lies about 1 s ahead. Index 1 is situation 2 and so
    // taps the right item of situation 1.
    if (phase == 0) {
      PressPlay();
      return engine::Time::time;
    }
    return TapStart(RightItem(kDistinctCameraLevel, static_cast<int>(phase))) + kWin;
  }

  // Runs the phase from `begin`, checking its follow switches; returns one sample a frame.
  // Each switch is set the other way in the frame before it is due, so one that is not made shows.
  std::vector<CameraSample> RunPhase(const CameraPhase& phase, double begin) {
    // Brings the clock to the frame before the phase, which also covers the wait for the win to
    // end. The phase without this value is the first, and it has already begun.
    if (phase.followAtStart) {
      RunTo(begin - kStep);
      SetFollowing(!*phase.followAtStart);
    }
    std::vector<CameraSample> samples;
    bool offsetKept = true;
    // The small margin keeps rounding from adding a frame. The longest slides end at 3.25 s,
    // inside the 3.5 s.
    while (engine::Time::time < begin + kPhaseLength - 1e-6) {
      // The time within the phase of the frame about to run. It is worked out beforehand because
      // the switch has to be set wrong before that frame and checked after it.
      const double next = engine::Time::time + kStep - begin;
      const bool introEnds = std::abs(next - kIntro) < 1e-6;
      if (phase.followAfterIntro && introEnds) SetFollowing(!*phase.followAfterIntro);
      Frame();
      samples.push_back({next, CameraPosition().x, Following()});
      if (phase.followAtStart && std::abs(next - kStep) < 1e-6) {
        EXPECT_TRUE(FollowingIs(*phase.followAtStart)) << "following as the phase begins";
      }
      if (phase.followAfterIntro && introEnds) {
        EXPECT_TRUE(FollowingIs(*phase.followAfterIntro)) << "following at the end of the intro";
      }
      // Gathered in one flag, so a wrong offset is reported once for the phase and not once for
      // every frame.
      if (Following()) offsetKept = offsetKept && CameraPosition().x == Story().boneCamera->worldX + kRecordOffsetX;
    }
    EXPECT_TRUE(offsetKept) << "following keeps the record's X offset";
    return samples;
  }
};

TEST_F(DistinctCameraTest, EveryPhaseOfTheStorySlidesAndFollowsWithTheRecordsOwnFields) {
  Load(kDistinctCameraLevel);
  EXPECT_FLOAT_EQ(Camera()._camera->orthographicSize, kRecordSize);
  Frame();
  EXPECT_FLOAT_EQ(CameraPosition().y, Story().boneCamera->worldY + kRecordOffsetY) << "the record's Y offset";
  // The phases must run in this order in one scene: each starts by answering the situation that
  // the one before left open. By the end of a 3.5 s phase the 1.5 s intro is over, so that answer
  // can be tapped.
  for (size_t i = 0; i < std::size(kDistinctCameraPhases); ++i) {
    const CameraPhase& phase = kDistinctCameraPhases[i];
    SCOPED_TRACE(phase.name);
    const double begin = Begin(i);
    const SlideSeen slide = SeeSlide(RunPhase(phase, begin), phase);
    // An empty optional must stop the test here, since the next check dereferences it.
    ASSERT_TRUE(slide.start) << "no slide while the camera was not following";
    EXPECT_NEAR(*slide.start, phase.delay, 1e-6) << "the slide waits its delay";
    ASSERT_TRUE(slide.end) << "the slide never reached " << phase.target;
    EXPECT_NEAR(*slide.end, phase.delay + phase.duration - kStep, 1e-6) << "the slide lasts its duration";
    ASSERT_TRUE(slide.halfway);
    EXPECT_NEAR(*slide.halfway, (slide.from + phase.target) / 2, 1e-3) << "linear";
  }
  // The outro is not counted as a situation, so the number stays at the last one.
  EXPECT_EQ(Level().situationNumber, 3);
  EXPECT_EQ(TimesOf("ShowPopupNextLevel").size(), 1u);
}

}  // namespace
