/*
 * Tests the event file and the waiting queue on disk, and the dependency check at start-up.
 * LogEvent appends one JSON line per event to a file in the data folder, which Lines() reads back.
 * EventQueue is driven directly: it reads its file when built, takes lines with Push, hands out
 * the front with Oldest and drops it with Acknowledge. Each test starts with an empty folder, and
 * a queue built later on that folder finds what an earlier one kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "game/sdk/StandInFixture.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventQueue.h"

using sdk::Analytics;
using sdk::DependencyStatus;

namespace {

class AnalyticsStandIn : public testing_support::StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // in one process share the path, so both SetUp and TearDown remove it.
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
    // parse() throws on a malformed line, which fails the test that asked.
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
  // Adding a day before the remainder covers a run across midnight: 23:30 is 1410 and 01:00 is 60,
  // so 60 - 1410 + 1440 = 90. Without a crossing, 135 to 225 gives 1530, and the remainder is
  // again 90.
  EXPECT_EQ((MinuteOfDay(second) - MinuteOfDay(first) + 24 * 60) % (24 * 60), 90) << "the time of the UTC clock";
}

// A reader of the file before parameters existed reads the same "name" and "time"; the
// parameters are one more key, an empty object for an event that has none.
TEST_F(AnalyticsStandIn, EachLineHoldsTheTimeTheNameAndTheParameters) {
  Analytics::LogEvent("NextLevel");
  Analytics::LogEvent("level_complete", {{"level", 3}, {"seconds", 27.5}});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The time is copied from the line itself because it differs from run to run. Comparing whole
  // objects also rules out extra keys.
  EXPECT_EQ(lines[0], (nlohmann::json{{"name", "NextLevel"}, {"params", nlohmann::json::object()}, {"time", lines[0]["time"]}}));
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"level", 3}, {"seconds", 27.5}}));
  EXPECT_FALSE(std::filesystem::exists(dir / sdk::EventQueue::kFileName)) << "without a collector nothing is queued";
}

TEST_F(AnalyticsStandIn, TheQueueKeepsTheNewestEventsAndSaysOnceThatItDrops) {
  const size_t extra = 3;
  {
    // Ids 0, 1 and 2 are pushed out, which leaves 3 as the oldest. Acknowledging ten frees room,
    // so the last push drops nothing. The scope ends this queue before the next one reads the
    // file.
    sdk::EventQueue queue(dir);
    for (size_t i = 0; i < sdk::EventQueue::kMaxEvents + extra; ++i) queue.Push(nlohmann::json{{"id", std::to_string(i)}, {"name", "e"}}.dump());
    EXPECT_EQ(queue.size(), sdk::EventQueue::kMaxEvents);
    size_t count = 0;
    EXPECT_EQ(nlohmann::json::parse(queue.Oldest(1, 1000, count))["id"], std::to_string(extra)) << "the oldest went";
    queue.Acknowledge(10);
    queue.Push(nlohmann::json{{"id", "after"}, {"name", "e"}}.dump());
  }
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.find("the oldest are dropped") != std::string::npos; }), 1);
  sdk::EventQueue again(dir);
  EXPECT_EQ(again.size(), sdk::EventQueue::kMaxEvents - 10 + 1) << "what the last one kept, from its file";
}

// A run killed while it wrote leaves a line cut short; the events before it still go.
TEST_F(AnalyticsStandIn, AQueueLineThatIsNotAnEventIsLeftOutWithOneErrorLine) {
  // The second line is valid JSON but has no id, and the fourth is cut short without a newline, so
  // two of four remain. The temporary stream closes at the end of the statement, before the queue
  // reads.
  std::ofstream(dir / sdk::EventQueue::kFileName) << R"({"id":"1","name":"a"})" << "\n"
                                                  << R"({"name":"no id"})" << "\n"
                                                  << R"({"id":"2","name":"b"})" << "\n"
                                                  << R"({"id":"3","na)";
  sdk::EventQueue queue(dir);
  EXPECT_EQ(queue.size(), 2u);
  EXPECT_EQ(log, std::vector<std::string>{"analytics-queue.jsonl: 2 lines are not events; they are left out"});
  size_t count = 0;
  EXPECT_EQ(queue.Oldest(10, 1000, count), "{\"id\":\"1\",\"name\":\"a\"}\n{\"id\":\"2\",\"name\":\"b\"}\n");
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(sdk::EventQueue(dir).size(), 2u) << "the file holds only events now";
}

TEST_F(AnalyticsStandIn, TheDependencyCheckCompletesAFrameLaterWithTheStatusOfTheSettings) {
  for (const auto& [setting, status] : {std::pair{"", DependencyStatus::Available}, std::pair{"Outdated", DependencyStatus::Outdated}}) {
    if (*setting) Settings({{"analytics.status", setting}});
    auto task = Analytics::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(task->IsCompleted());
    Step();
    // An ASSERT, since the result below is only meaningful once the task has completed.
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Result(), status);
  }
}

}  // namespace
