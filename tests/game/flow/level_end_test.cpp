/*
 * Plays levels to a win and checks what follows: when the level-complete panel appears, what it
 * shows, and what its buttons save and load next. Most tests take the same path: StartLevel,
 * WinLevel, RunUntil the panel is active, then a tap on a button found by name. Values read
 * straight after the tap are those saved for the coming level. Values read after a further
 * RunUntil are those left once the next scene's LevelManager is up, so moving a check across that
 * wait changes what it proves.
 */
#include <fstream>

#include "FlowFixture.h"

using namespace flow_test;
using game::GamePreference;

namespace {

class LevelEndTest : public FlowTest {
 protected:
  // Static and without arguments, so it can be handed to RunUntil as the condition itself.
  static bool PanelShown() { return Active("PanelLevelComplete"); }
  // Counts the lines of the analytics file that hold the name in quotes. A line adds 1 however
  // often the name occurs in it, and the quotes keep "NextLevel" from matching inside a longer
  // name. If the file cannot be opened the loop never runs and the count is 0.
  int AnalyticsEvents(const std::string& name) const {
    std::ifstream file(DataDir() / sdk::Analytics::kFileName);
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find("\"" + name + "\"") != std::string::npos;
    return count;
  }
};

TEST_F(LevelEndTest, TheWinPanelFollowsTheOutroAfterTheLevelEndAnimationOrTheFadeOnLevelsFiveAndNine) {
  struct Case {
    int level;
    double wait;
    bool animation;
  };
  for (const Case c : {Case{4, 2.6, true}, Case{5, 2.0, false}, Case{9, 2.0, false}, Case{3, 2.6, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    engine::SceneManager::Reset();
    StartLevel(c.level);
    const double outroDone = WinLevel();
    // Latched across frames, because the panel's frame alone would not tell whether the animation
    // had been active at some point before it.
    bool animationSeen = false;
    const double shown = RunUntil([&] {
      animationSeen = animationSeen || Active("LevelEndAnimation");
      return PanelShown();
    });
    // Counted from the end of the outro, not from the winning tap: level 4 has to show its panel
    // 2.6 s after it, level 5 after 2.0 s.
    EXPECT_TIME(shown - outroDone, c.wait);
    EXPECT_EQ(animationSeen, c.animation);
    EXPECT_EQ(Transition().transitionLevelAnim->currentState(), "Idle");
    if (!c.animation) {
      EXPECT_TRUE(Controller().panelTransitionSituation->gameObject()->activeSelf()) << "the fade covers the end";
    }
  }
}

TEST_F(LevelEndTest, ThePanelOffersNextExceptOnTheLastLevelAndShowsWhoWon) {
  struct Case {
    int level;
    const char* title;
    int fontSize;
    bool next;
    const char* picture;
  };
  const Case cases[] = {{9, "Completed!", 115, true, "BoyWin"},
                        {10, "Comming Soon", 98, false, "BothWin"},
                        {8, "Completed!", 115, true, "GirlWin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    engine::SceneManager::Reset();
    engine::PlayerPrefs::Close();
    StartLevel(c.level);
    WinLevel();
    RunUntil(PanelShown);
    EXPECT_EQ(TextOf("TextTitle"), c.title);
    EXPECT_EQ(Transition().txtTitle->fontSize, c.fontSize);
    EXPECT_EQ(Active("ButtonNextLevel"), c.next);
    EXPECT_EQ(Active("ButtonBackToLevel1"), !c.next);
    // Compares all three pictures with the expected one, so a second picture left active fails as
    // surely as a missing one.
    for (const char* picture : {"BothWin", "GirlWin", "BoyWin"})
      EXPECT_EQ(Active(picture), std::string(picture) == c.picture) << picture;
  }
}

TEST_F(LevelEndTest, TheTitleRuleKnowsOnlyLevelTenAsTheLast) {
  StartLevel(4);
  // 11 is past the last level and still gets "Completed!" with Next, so the rule is an equality
  // with 10 and not a limit. With 10 coming last, its call has to turn Next off and the replay
  // button on after the opposite state.
  for (int level : {9, 11, 10}) {
    Transition().CommingSoonStatus(level);
    EXPECT_EQ(Transition().txtTitle->text, level == 10 ? "Comming Soon" : "Completed!") << level;
    EXPECT_EQ(Transition().btnNextLevel->gameObject()->activeSelf(), level != 10) << level;
    EXPECT_EQ(Transition().btnReplay->gameObject()->activeSelf(), level == 10) << level;
  }
}

TEST_F(LevelEndTest, NextSavesTheNextLevelBeforeTheTransitionAndPlaysIt) {
  StartLevel(3);
  WinLevel();
  RunUntil(PanelShown);
  Tap("ButtonNextLevel");
  // Read with no wait after the tap: winning level 3 has to leave 4 in both level preferences, in
  // the unlock key and in AppData before the new scene is up.
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 4);
  EXPECT_EQ(Pref(GamePreference::CurrentLevelSelect), 4);
  EXPECT_EQ(Pref(GamePreference::LevelUnLock + "4"), 1);
  EXPECT_EQ(game::AppData::level, 4);
  EXPECT_TRUE(Active("PanelFadeIn")) << "the fade panel covers the won level";
  EXPECT_EQ(AnalyticsEvents("NextLevel"), 1);

  // The instance is tested before it is read, as the condition also runs on frames in the middle
  // of the scene change.
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 4; });
  RunUntil([] { return !Active("PanelLevelComplete") && !Active("PanelFadeIn"); });
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 4);
}

TEST_F(LevelEndTest, QuittingBeforeTheNextLevelHasLoadedKeepsTheLevelBeingLeft) {
  StartLevel(3);
  WinLevel();
  RunUntil(PanelShown);
  Tap("ButtonNextLevel");
  // Has to hold before the quit, otherwise the 3 read afterwards could simply be a value that
  // never changed.
  ASSERT_EQ(Pref(GamePreference::CurrentLevel), 4);
  // Sent while level 3 is still the scene being left. The saved level goes back from 4 to 3, but
  // the unlock of level 4 is not undone.
  engine::Engine::Instance().BroadcastApplicationQuit();
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 3);
  EXPECT_EQ(Pref(GamePreference::LevelUnLock + "4"), 1) << "the unlock stays";
}

// The panel outlives every Gameplay scene; each scene's controller listens to its Next button
// only while it lives.
TEST_F(LevelEndTest, NextReachesOnlyTheLiveControllerAfterSeveralScenes) {
  StartLevel(3);
  WinLevel();
  RunUntil(PanelShown);
  Tap("ButtonNextLevel");
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 4; });
  WaitForGameplay();
  WinLevel();
  RunUntil(PanelShown);
  Tap("ButtonNextLevel");
  // Two taps in two scenes make two events. A listener left over from the first scene would answer
  // the second tap as well and push the count past 2.
  EXPECT_EQ(AnalyticsEvents("NextLevel"), 2) << "one Next each time";
  EXPECT_EQ(game::AppData::level, 5);
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 5);
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 5; });
}

TEST_F(LevelEndTest, TheLastLevelLeadsBackToLevelOne) {
  StartLevel(10);
  WinLevel();
  RunUntil(PanelShown);
  Tap("ButtonBackToLevel1");
  // The saved level is removed here, not set to 1. The choice of level 1 travels in
  // CurrentLevelSelect and AppData until the new scene writes the key again.
  EXPECT_FALSE(HasPref(GamePreference::CurrentLevel));
  EXPECT_EQ(Pref(GamePreference::CurrentLevelSelect), 1);
  EXPECT_EQ(game::AppData::level, 1);
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 1; });
  WaitForGameplay();
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 1) << "the new scene saves the level it plays";
  RunUntil([] { return !Active("FadeOverlay"); });
  EXPECT_FALSE(PanelShown()) << "the overlay's change of scene hides the panel";
}

}  // namespace
