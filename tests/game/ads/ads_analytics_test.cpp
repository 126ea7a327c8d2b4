/*
 * Checks the analytics events the game writes and how the dependency check reports its result. The
 * fixture points the analytics at a directory of its own, and Events reads the names back from the
 * file there, in the order they were written. The check finishes in later frames, so the tests
 * step the engine before they look at its log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/ads/AdsFixture.h"
#include "game/ads/FireBaseInit.h"
#include "game/ads/Test.h"
#include "sdk/analytics/Analytics.h"

using engine::GameObject;

namespace {

class AnalyticsTest : public testing_support::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The process id in the name keeps test processes that run at the same time apart.
    dir = std::filesystem::temp_directory_path() / ("storypick-game-analytics-" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would add its old events to the
    // results.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sdk::Analytics::SetDataDir(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    AdsFixture::TearDown();
  }
  // Expects one JSON object per line. A file that does not exist gives an empty list, while a
  // malformed line throws and fails the test.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    std::ifstream file(dir / sdk::Analytics::kFileName);
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
  std::filesystem::path dir;
};

TEST_F(AnalyticsTest, TheDependencyCheckAnnouncesAnAvailableStatusOnly) {
  struct Case {
    const char* status;
    const char* line;
    engine::LogLevel level;
    int raised;
  };
  const Case cases[] = {{"Available", "Firebase: Available :)", engine::LogLevel::Info, 1},
                        {"Missing", "Could not resolve all Firebase dependencies: Missing", engine::LogLevel::Error, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Settings({{"analytics.status", c.status}});
    // The log is compared as a whole below, so lines from set-up or the case before must go first.
    log.clear();
    levels.clear();
    auto* check = GameObject::Create("Analytics")->AddComponent<game::FireBaseInit>();
    int raised = 0;
    check->onFirebaseInitialized.Subscribe([&] { ++raised; });
    EXPECT_TRUE(log.empty()) << "the check completes later";
    Steps(5);
    EXPECT_EQ(log, std::vector<std::string>{c.line});
    EXPECT_EQ(levels.back(), c.level);
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(AnalyticsTest, TheDiagnosticSendsItsClickAndTheLevelEndWhenDestroyed) {
  GameObject* object = GameObject::Create("AnalyticsTest");
  object->AddComponent<game::Test>()->TestLogFireBase();
  engine::Destroy(object);
  // Destruction is completed by the frame, and level_end is sent only then.
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Click_Test", "level_end"}));
}

TEST_F(AnalyticsTest, NextLevelIsSentFirstEvenWhileTheCheckHasNotFinished) {
  GameObject::Create("Analytics")->AddComponent<game::FireBaseInit>();
  Settings({{"analytics.status", "Disabled"}});
  auto* controller = GameObject::Create("Gameplay")->AddComponent<game::GameplayController>();
  controller->NextLevel();
  Steps(3);
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Disabled"));
  // One call comes before the check has finished and one after it has failed; both events are
  // recorded.
  controller->NextLevel();
  EXPECT_EQ(Events(), (std::vector<std::string>{"NextLevel", "NextLevel"}));
}

}  // namespace
