/*
 * Moves between the Gameplay scene, the map and the settings panel, and checks which level starts,
 * how long the changes take and what the music does meanwhile. The fixture's helpers return as
 * soon as the active scene has the wanted name, which can be while the fade still covers it, so
 * tests wait for a button to be tappable or for the overlay to go before relying on the picture.
 * Level choice is followed through the preferences, AppData and the running LevelManager. The
 * sound switch is followed through its preference and the mute flag of the music source.
 */
#include "FlowFixture.h"

using namespace flow_test;
using game::GamePreference;

namespace {

class NavigationTest : public FlowTest {
 protected:
  void GoToMap() {
    Tap("ButtonMap");
    RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map"; });
  }
  // Presses a level on the map; returns the game time the Gameplay scene was built.
  double StartFromMap(const std::string& button) {
    Tap(button);
    return RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Gameplay"; });
  }
};

TEST_F(NavigationTest, TheMapStartsTheChosenLevelFromItsBeginning) {
  StartLevel(3);
  // Set before going to the map, so that level 4 is already unlocked when the map's buttons are
  // made.
  game::GamePreference::SetLevelUnlock(4, true);
  GoToMap();
  EXPECT_FALSE(Active("PanelLevelComplete"));
  RunUntil([] { return !Active("FadeOverlay"); });
  // The buttons count from 0 and the levels from 1: ButtonLevel0 to ButtonLevel9 stand for levels
  // 1 to 10, and ButtonLevel3 below starts level 4.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Active("ButtonLevel" + std::to_string(i))) << i;
  RunUntil([] { return Tappable("ButtonLevel3"); });
  Tap("ButtonLevel3");
  EXPECT_FALSE(HasPref(GamePreference::CurrentLevel)) << "the chosen level, not a saved one";
  EXPECT_EQ(game::AppData::level, 4);
  EXPECT_EQ(game::AppData::nameScene, "Map");
  EXPECT_EQ(Pref(GamePreference::CurrentLevelSelect), 4);
  WaitForGameplay();
  EXPECT_EQ(Level().currentLevel, 4);
  EXPECT_EQ(Level().situationNumber, 1);
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 4);
}

// From the map, level 2 waits half a second before its pre-play animation; other levels start
// it at once.
TEST_F(NavigationTest, LevelTwoFromTheMapStartsItsStoryHalfASecondLate) {
  for (int level : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    engine::SceneManager::Reset();
    engine::PlayerPrefs::Close();
    game::GamePreference::SetLevelUnlock(level, true);
    StartLevel(1);
    GoToMap();
    // Level 2 is ButtonLevel1, level 3 is ButtonLevel2.
    const std::string button = "ButtonLevel" + std::to_string(level - 1);
    RunUntil([&] { return Tappable(button); });
    const double built = StartFromMap(button);
    const double started = RunUntil([] { return Playing() == "intro"; });
    // The story starts one frame after the scene is built, so level 3 is due at 1/60 s and level 2
    // at 0.5 + 1/60, about 0.517 s.
    EXPECT_TIME(started - built, level == 2 ? 0.5 + 1.0 / 60 : 1.0 / 60);
  }
}

TEST_F(NavigationTest, TheMapsBackButtonReturnsToTheSavedLevel) {
  StartLevel(3);
  GoToMap();
  Tap("ButtonBack");
  WaitForGameplay();
  EXPECT_EQ(Level().currentLevel, 3);
}

// The fades count real seconds, so a change of scene ends even while game time stands still.
TEST_F(NavigationTest, TheFadeToTheMapEndsWhileGameTimeIsPaused) {
  StartLevel(3);
  RunUntil([] { return Tappable("ButtonMap"); });
  engine::Time::timeScale = 0;
  Controller().BackToMap();
  const double start = engine::Time::realtimeSinceStartup;
  // Both conditions are needed: the overlay may not be active yet on the first pass, and the map
  // becomes the active scene while the overlay still covers it. The 5 s limit is read from the
  // real clock, since game time does not advance at a time scale of 0.
  while (Active("FadeOverlay") || engine::SceneManager::GetActiveScene().name != "Map") {
    Frame();
    ASSERT_LT(engine::Time::realtimeSinceStartup - start, 5);
  }
  // Cover (0.4 s), load, settle (0.5 s), uncover (0.4 s).
  EXPECT_NEAR(engine::Time::realtimeSinceStartup - start, 1.3 + 1.0 / 60, 2.0 / 60);
}

// Opening the music's file and the sound device waits until the first frame is on screen.
TEST_F(NavigationTest, TheMusicStartsOnceTheFirstFrameIsOnScreen) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  engine::AudioSource* music = game::SoundManager::instance->GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->isPlaying()) << "not as the first scene is built";
  Frame();
  EXPECT_FALSE(music->isPlaying()) << "not in the first frame";
  Frame();
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(NavigationTest, TheMusicPlaysOnAcrossScenesAndTheSwitchRemembersIt) {
  StartLevel(3);
  // Kept as a plain pointer so that it can be compared after two changes of scene: the same
  // address means that the source was not made anew.
  engine::AudioSource* music = game::SoundManager::instance->musicSource.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->mute);
  Tap("ButtonSetting");
  EXPECT_EQ(Pref(GamePreference::SoundToggle), 1) << "the switch saves its state as it wakes";
  Tap("ToggleSound");
  EXPECT_EQ(Pref(GamePreference::SoundToggle), 0);
  // Switching off mutes the source and does not stop it, which is why it is still playing when
  // checked in the next Gameplay scene.
  EXPECT_TRUE(music->mute);
  Tap("ButtonCloseSetting");
  RunUntil([] { return !Active("PanelSetting"); });

  GoToMap();
  Tap("ButtonBack");
  WaitForGameplay();
  EXPECT_EQ(game::SoundManager::instance->musicSource.get(), music) << "one music source for the run";
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->mute);
  Tap("ButtonSetting");
  // This switch belongs to a newly built scene, so it can only show off by taking its state from
  // what was saved.
  EXPECT_FALSE(Find("ToggleSound")->GetComponent<engine::Toggle>()->isOn());
  Tap("ToggleSound");
  EXPECT_FALSE(music->mute);
  EXPECT_EQ(Pref(GamePreference::SoundToggle), 1);
}

TEST_F(NavigationTest, MusicSavedOffStartsMuted) {
  // Saved before the level starts, so the mute has to come from the preference and not from a tap
  // on the switch.
  game::GamePreference::SetSoundToggle(false);
  StartLevel(3);
  EXPECT_TRUE(game::SoundManager::instance->musicSource->mute);
}

}  // namespace
