#include <cmath>
#include <fstream>

#include "FlowFixture.h"

using namespace flow_test;

namespace {

class AnalyticsFlowTest : public FlowTest {
 protected:
  // Level 3 of the test levels: two situations.
  static constexpr int kLevel = 3;

  static std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    std::ifstream file(DataDir() / sdk::Analytics::kFileName);
    for (std::string line; std::getline(file, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      events.push_back({{"name", event["name"]}, {"params", event["params"]}});
    }
    return events;
  }
  static nlohmann::json Event(const std::string& name, nlohmann::json params) {
    return {{"name", name}, {"params", std::move(params)}};
  }
};

// The way through a level as analytics tells it: a failure in the first situation replays it,
// the next Play starts it again, a failure later is continued, and the level's seconds run on
// the game's clock from the Play that started it the last time.
TEST_F(AnalyticsFlowTest, AReplayAndAContinueOnTheWayToTheWin) {
  StartLevel(kLevel);
  PlayTo(1);
  Tap(WrongItem(kLevel, 1));
  RunUntil([] { return Tappable("ButtonPlay"); });
  const double play = Tap("ButtonPlay");
  RunUntil([] { return Tappable(RightItem(kLevel, 1)); });
  Tap(RightItem(kLevel, 1));
  RunUntil([] { return Tappable(WrongItem(kLevel, 2)); });
  Tap(WrongItem(kLevel, 2));
  RunUntil([] { return Active("PopupEndGame"); });
  Controller().ReceivedReward();
  Tap(RightItem(kLevel, 2));
  const double shown = RunUntil([] { return Active("PanelLevelComplete"); });
  const double seconds = std::round((shown - play) * 10) / 10;
  EXPECT_EQ(Events(), (std::vector<nlohmann::json>{
                          Event("level_start", {{"level", 3}}),
                          Event("level_fail", {{"level", 3}, {"situation", 1}}),
                          Event("replay", {{"level", 3}}),
                          Event("level_start", {{"level", 3}}),
                          Event("level_fail", {{"level", 3}, {"situation", 2}}),
                          Event("continue", {{"level", 3}, {"situation", 2}}),
                          Event("level_complete", {{"level", 3}, {"seconds", seconds}}),
                      }));
}

// A Gameplay scene that goes (Next, the map, back to level 1) sends no level end: only the
// diagnostic scene carries the diagnostic that does.
TEST_F(AnalyticsFlowTest, OnlyTheDiagnosticSceneSendsTheLevelEnd) {
  StartLevel(kLevel);
  WinLevel();
  RunUntil([] { return Tappable("ButtonNextLevel"); });
  Tap("ButtonNextLevel");
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == kLevel + 1; });
  WaitForGameplay();
  Controller().BackToLevel1();
  RunUntil([] { return game::LevelManager::Instance && game::LevelManager::Instance->currentLevel == 1; });
  WaitForGameplay();
  Controller().BackToMap();
  RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map"; });
  std::vector<std::string> names;
  for (const auto& event : Events()) names.push_back(event["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_complete", "NextLevel"}));

  ASSERT_TRUE(engine::SceneManager::LoadScene("AnalyticsDiagnostic"));
  Frame();
  Tap("ButtonClickTest");
  ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
  Frame();
  names.clear();
  for (const auto& event : Events()) names.push_back(event["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_complete", "NextLevel", "Click_Test", "level_end"}));
}

}  // namespace
