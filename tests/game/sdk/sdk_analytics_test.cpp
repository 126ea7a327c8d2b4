#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/sdk/StandInFixture.h"
#include "sdk/analytics/Analytics.h"

using sdk::Analytics;
using sdk::DependencyStatus;

namespace {

class AnalyticsStandIn : public testing_support::StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("storypick-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Analytics::SetDataDir(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    StandInFixture::TearDown();
  }
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(dir / Analytics::kFileName);
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  std::filesystem::path dir;
};

// Minutes since midnight of "2026-12-23T02:15:54.123Z".
int MinuteOfDay(const std::string& time) { return std::stoi(time.substr(11, 2)) * 60 + std::stoi(time.substr(14, 2)); }

TEST_F(AnalyticsStandIn, EventsAreAppendedOneObjectALineWithTheirUtcTime) {
  Analytics::LogEvent("NextLevel");
  engine::Clock::AdvanceHours(1.5);
  Analytics::LogEvent(Analytics::EventLevelEnd);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "NextLevel");
  EXPECT_EQ(lines[1]["name"], "level_end");
  const std::string first = lines[0]["time"], second = lines[1]["time"];
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << first;
  EXPECT_EQ((MinuteOfDay(second) - MinuteOfDay(first) + 24 * 60) % (24 * 60), 90) << "the time of the UTC clock";
}

TEST_F(AnalyticsStandIn, TheDependencyCheckCompletesAFrameLaterWithTheStatusOfTheSettings) {
  for (const auto& [setting, status] : {std::pair{"", DependencyStatus::Available}, std::pair{"Outdated", DependencyStatus::Outdated}}) {
    if (*setting) Settings({{"analytics.status", setting}});
    auto task = Analytics::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(task->IsCompleted());
    Step();
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Result(), status);
  }
}

}  // namespace
