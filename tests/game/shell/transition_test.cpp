#include "../flow/FlowFixture.h"
#include "engine/ui/Slider.h"
#include "game/scenes/TransitionPanels.h"

using namespace flow_test;
using game::GamePreference;

namespace {

class TransitionTest : public FlowTest {};

TEST_F(TransitionTest, TheLoadingBarFillsForASecondAndOnlyThenOpensGameplay) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  engine::Ref<engine::Slider> bar = Find("SliderLoading")->GetComponent<engine::Slider>();
  EXPECT_EQ(bar->value(), 0);
  RunTo(1 - 1.0 / 60);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Loading");
  EXPECT_GT(bar->value(), 0.99f);
  EXPECT_LT(bar->value(), 1);
  Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay") << "opened the frame the bar is full";
  WaitForGameplay();
  EXPECT_EQ(Level().currentLevel, 1);
  EXPECT_EQ(Pref(GamePreference::CurrentLevel), 1);
}

TEST_F(TransitionTest, ASecondControllerLeavesAndTheFirstKeepsReachingTheLiveGameplay) {
  StartLevel(10);
  game::TransitionLevel* first = &Transition();
  engine::Ref<game::TransitionLevel> second = game::TransitionPanels::Build();
  EXPECT_EQ(game::TransitionLevel::instance.get(), first);
  Frame();
  EXPECT_FALSE(second) << "gone at the end of its first frame";

  WinLevel();
  RunUntil([] { return Active("PanelLevelComplete"); });
  Tap("ButtonBackToLevel1");
  EXPECT_EQ(game::AppData::level, 1);
  EXPECT_FALSE(HasPref(GamePreference::CurrentLevel));
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 1; });
}

TEST_F(TransitionTest, AnEmptySceneNameShowsNoCover) {
  StartLevel(4);
  Transition().FadeTrasition("");
  Transition().TrasitionLevel("");
  Frames(90);
  EXPECT_FALSE(Active("FadeOverlay"));
  EXPECT_FALSE(Active("PanelFadeIn"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
  EXPECT_EQ(Level().currentLevel, 4);
}

// Level 4 tells a story with no character to picture: the panel keeps the last one shown.
TEST_F(TransitionTest, ALevelWithoutACharacterLeavesTheWinPicturesAsTheyWere) {
  StartLevel(4);
  Transition().bothWin->SetActive(false);
  Transition().girlWin->SetActive(true);
  Transition().boyWin->SetActive(false);
  WinLevel();
  RunUntil([] { return Active("PanelLevelComplete"); });
  EXPECT_TRUE(Active("GirlWin"));
  EXPECT_FALSE(Active("BothWin"));
  EXPECT_FALSE(Active("BoyWin"));
}

// The girl of the win picture wears the story's dress: level 1's second dress in the pictures'
// yellow drawings, the first (or, before one is saved, the one a level with both puts on) in
// the red ones.
TEST_F(TransitionTest, TheWinPictureShowsTheGirlInTheDressSheWears) {
  struct Case {
    int level;
    const char* saved;  // the dress saved on level 1, if any
    const char* picture;
    const char* sprite;
  };
  const Case cases[] = {
      {5, "vay2", "GirlWin", "GirlWinYellow"},
      {5, "vay1", "GirlWin", "GirlWin"},
      {7, "vay2", "BothWin", "BothWinYellow"},
      {7, nullptr, "BothWin", "BothWin"},
      {1, nullptr, "GirlWin", "GirlWin"},  // the test level dresses her in the first dress
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + (c.saved ? c.saved : "none saved"));
    engine::SceneManager::Reset();
    engine::PlayerPrefs::DeleteKey(GamePreference::SkinFemale);
    if (c.saved) GamePreference::SetSkinFemale(c.saved);
    StartLevel(c.level);
    WinLevel();
    RunUntil([] { return Active("PanelLevelComplete"); });
    ASSERT_TRUE(Active(c.picture));
    const auto* image = Find(c.picture)->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite);
    EXPECT_EQ(image->sprite->name(), c.sprite);
  }
}

TEST_F(TransitionTest, TheReplayFadeCoversForHalfASecondThenUncovers) {
  StartLevel(4);
  const double start = engine::Time::realtimeSinceStartup;
  Transition().StartCoroutine(Transition().IEFadeTrasitionGameOver());
  EXPECT_TRUE(Active("FadeOverlay"));
  EXPECT_EQ(Transition().fadeSceneAnim->currentState(), "FadeIn");
  RunUntil([] { return Transition().fadeSceneAnim->currentState() == "FadeOut"; });
  EXPECT_TIME(engine::Time::realtimeSinceStartup - start, 0.5);
  RunUntil([] { return !Active("FadeOverlay"); });
  EXPECT_TIME(engine::Time::realtimeSinceStartup - start, 0.5 + Transition().animClipFadeScene->length);
}

}  // namespace
