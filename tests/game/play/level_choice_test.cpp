/*
 * Checks which level a scene load ends up playing and what gets created for it. A saved level
 * comes before the one carried in by Load, the manager's test switch overrides both, and a level
 * that cannot be read is replaced by level 1 with one error line. Further tests load the scene
 * again and start from a boot scene. Preferences and hooks must be set before Load, since the
 * choice is made while the scene starts.
 */
#include "GameplayTestScene.h"
#include "game/data/GamePreference.h"
#include "game/play/LevelDataController.h"

using namespace gameplay_test;
using game::GamePreference;

namespace {

class LevelChoiceTest : public GameplayTest {
 protected:
  int ErrorLines() const {
    int count = 0;
    // Adds 1 for each entry at Error level, as a true comparison counts as 1.
    for (engine::LogLevel level : levels) count += level == engine::LogLevel::Error;
    return count;
  }
};

TEST_F(LevelChoiceTest, ASavedLevelWinsOverTheCarriedOneAndAFreshStartPlaysLevelOne) {
  struct Case {
    const char* what;
    std::optional<int> saved;
    int carried;
    int played;
  };
  const Case cases[] = {
      {"saved 4, carried 7", 4, 7, 4},
      {"nothing saved, carried 7", std::nullopt, 7, 7},
      {"fresh start", std::nullopt, 1, 1},
      {"level 10 has two digits", std::nullopt, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Preferences outlast a scene load, so without this the 4 saved by the first row would win in
    // the rows that have nothing saved.
    engine::PlayerPrefs::DeleteKey(GamePreference::CurrentLevel);
    if (c.saved) GamePreference::SetCurrentLevel(*c.saved);
    Load(c.carried);
    EXPECT_EQ(Level().currentLevel, c.played);
    EXPECT_EQ(Level().levelData->name, "Level" + std::to_string(c.played));
    EXPECT_EQ(Level().situationNumber, 1);
    EXPECT_EQ(Level().numberOfSituation, Level().levelData->numberOfSituation);
    EXPECT_EQ(Level().listAnswerCorrect.get(), &Level().levelData->listAnswerCorrect) << "the record's own list";
    EXPECT_EQ(Level().nameScene, "Gameplay");
  }
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(LevelChoiceTest, TheTestSwitchKeepsTheAuthoredLevel) {
  GamePreference::SetCurrentLevel(4);
  // The hook must be in place before Load, which builds the scene. The saved 4 and the carried 7
  // both differ from 6, so neither can pass for the authored level.
  beforeWake = [](game::GameplayScene::Parts& scene) {
    scene.levelManager->test = true;
    scene.levelManager->currentLevel = 6;
  };
  Load(7);
  EXPECT_EQ(Level().currentLevel, 6);
  EXPECT_EQ(Level().levelData->name, "Level6");
  EXPECT_EQ(Level().sex, game::Sex::Male);
}

TEST_F(LevelChoiceTest, AnUnreadableLevelFallsBackToLevelOneWithOneLineAndKeepsTheSavedKey) {
  struct Case {
    int saved;
    const char* path;
  };
  // No record, a record missing a field, a record asking for -1 items.
  const Case cases[] = {{13, "GameData/LevelData/Level13"},
                        {11, "GameData/LevelData/Level11"},
                        {15, "GameData/LevelData/Level15.json: field 'numberItem'"}};
  withStandIns = false;  // the controller saves the level it plays on its first frame
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Both lists are emptied for each row, so the count of one error and the look at the last line
    // concern this load alone.
    log.clear();
    levels.clear();
    GamePreference::SetCurrentLevel(c.saved);
    Load(3);
    EXPECT_EQ(Level().currentLevel, 1);
    EXPECT_EQ(Level().levelData->name, "Level1");
    // Asserted rather than expected, because log.back() below needs a line to exist.
    ASSERT_EQ(ErrorLines(), 1);
    EXPECT_NE(log.back().find(c.path), std::string::npos) << log.back();
    EXPECT_EQ(GamePreference::GetCurrentLevel(), c.saved) << "no saved key is deleted or changed";
    EXPECT_TRUE(game::SituationManager::instance) << "level 1's situation is created";
  }
}

TEST_F(LevelChoiceTest, EachSceneLoadRegistersItsOwnManagerAndSituation) {
  Load(3);
  // Kept only to compare addresses; it is not dereferenced after the second load, which replaces
  // the manager.
  game::LevelManager* first = game::LevelManager::Instance.get();
  RunSeconds(1);
  ASSERT_TRUE(engine::SceneManager::LoadSceneAsync(game::GameplayScene::kName));
  Frame();
  EXPECT_TRUE(game::LevelManager::Instance);
  EXPECT_NE(game::LevelManager::Instance.get(), first);
  EXPECT_EQ(Level().situationNumber, 1);
  // The new manager is checked after the first frame, its situation only after this second one.
  Frame();
  ASSERT_TRUE(game::SituationManager::instance);
  EXPECT_EQ(game::SituationManager::instance->gameObject()->child(0)->GetComponent<game::Situation>(), &Story());
}

TEST_F(LevelChoiceTest, TheTransitionIsToldTheLevelOnTheFirstFrame) {
  Load(10);
  EXPECT_EQ(TimesOf("CommingSoonStatus 10").size(), 1u);
}

TEST_F(LevelChoiceTest, TheBootObjectSurvivesAndOpensGameplay) {
  engine::SceneManager::RegisterScene("Boot", [] { engine::GameObject::Create("Boot")->AddComponent<game::LevelDataController>(); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
  Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Gameplay");
  EXPECT_TRUE(game::LevelDataController::instance) << "it survives the load";
  EXPECT_TRUE(game::LevelManager::Instance);
}

}  // namespace
