#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "game/sdk/StandInFixture.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventQueue.h"
#include "sdk/analytics/EventUploader.h"
#include "support/TestCollector.h"

using sdk::Analytics;
using testing_support::TestCollector;

namespace {

// Events on their way to a collector on this machine, a run at a time: the frames come at the
// fixed step, and the network as fast as it goes, with a pause of a fraction of a millisecond
// after each frame to let it.
class AnalyticsCollectorTest : public testing_support::StandInFixture {
 protected:
  // Frames for a little over one batch interval.
  static constexpr double kBatch = sdk::EventUploader::kBatchSeconds + 1;

  void SetUp() override {
    StandInFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("storypick-collector-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Settings({{"analytics.endpoint", collector.Url()}});
    Analytics::SetDataDir(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    StandInFixture::TearDown();
  }

  // The next run in the same data folder: what the last one left waiting is read again.
  void NextRun() {
    Analytics::Reset();
    Analytics::SetDataDir(dir);
  }
  void Events(const std::string& name, int count) {
    for (int i = 0; i < count; ++i) Analytics::LogEvent(name, {{"n", i}});
  }
  // Frames for `seconds` of the run's clock (one at least), then until the batch on its way,
  // if any, has its answer (which comes within the request's timeout).
  void Play(double seconds) {
    const double end = engine::Time::realtimeSinceStartup + seconds;
    do {
      Frame();
    } while (engine::Time::realtimeSinceStartup < end);
    const auto timeout = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Analytics::Sending() && std::chrono::steady_clock::now() < timeout) Frame();
  }
  void Frame() {
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  size_t Queued() const {
    std::ifstream file(dir / sdk::EventQueue::kFileName);
    size_t lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    return lines;
  }
  std::vector<std::string> Names(const std::vector<nlohmann::json>& events) const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event["name"].get<std::string>() + std::to_string(event["params"]["n"].get<int>()));
    return names;
  }
  int Posts() const {
    int posts = 0;
    for (const auto& request : collector.Requests()) posts += request.method == "POST";
    return posts;
  }

  TestCollector collector;
  std::filesystem::path dir;
};

TEST_F(AnalyticsCollectorTest, EventsGoInOneBatchOfJsonLinesEachWithItsOwnIdAndLeaveTheQueue) {
  Events("a", 3);
  EXPECT_EQ(Queued(), 3u) << "on disk before they can be sent";
  Play(sdk::EventUploader::kBatchSeconds - 1);
  EXPECT_EQ(Posts(), 0) << "no batch before 30 s";
  Play(2);
  ASSERT_EQ(Posts(), 1);
  const auto request = collector.Requests()[0];
  EXPECT_EQ(request.contentType, "application/x-ndjson");
  const auto delivered = collector.Delivered();
  EXPECT_EQ(Names(delivered), (std::vector<std::string>{"a0", "a1", "a2"}));
  std::set<std::string> ids;
  std::ifstream local(dir / Analytics::kFileName);
  for (const auto& event : delivered) {
    const std::string id = event["id"];
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    ids.insert(id);
    std::string line;
    std::getline(local, line);
    nlohmann::json written = event;
    written.erase("id");
    EXPECT_EQ(written, nlohmann::json::parse(line)) << "the event as the device keeps it, with its id";
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(Queued(), 0u) << "acknowledged";
  Play(kBatch);
  EXPECT_EQ(Posts(), 1) << "nothing waits, nothing goes";
}

TEST_F(AnalyticsCollectorTest, APauseOrTheEndOfTheRunSendsWhatWaitsAtOnce) {
  Events("paused", 2);
  Analytics::Flush();
  Play(0);
  EXPECT_EQ(Names(collector.Delivered()), (std::vector<std::string>{"paused0", "paused1"}));
  Events("quit", 1);
  Analytics::Settle();
  EXPECT_EQ(collector.Delivered().size(), 3u) << "the run's end waits for its last batch";
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(AnalyticsCollectorTest, ACollectorThatIsDownGetsTheEventsOldestFirstWhenItIsBack) {
  collector.Stop();
  Events("early", 2);
  Play(kBatch);
  Events("late", 1);
  Play(kBatch);
  EXPECT_EQ(Count("analytics: the collector did not take events (Couldn't connect to server); they wait on the device"), 1)
      << "once for the outage, not for every batch";
  EXPECT_EQ(Queued(), 3u);
  collector.Start();
  Play(kBatch);
  EXPECT_EQ(Names(collector.Delivered()), (std::vector<std::string>{"early0", "early1", "late0"}));
  EXPECT_EQ(Count("analytics: the collector takes events again"), 1);
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(AnalyticsCollectorTest, ACollectorAnsweringAnErrorKeepsTheEventsForTheNextBatch) {
  collector.Answer(500);
  Events("a", 2);
  Play(kBatch);
  Play(kBatch);
  EXPECT_EQ(Posts(), 2) << "tried again at the next batch";
  EXPECT_EQ(Count("analytics: the collector did not take events (HTTP 500); they wait on the device"), 1);
  EXPECT_EQ(Queued(), 2u);
  collector.Answer(204);
  Events("b", 1);
  Play(kBatch);
  EXPECT_EQ(Names(collector.Delivered()), (std::vector<std::string>{"a0", "a1", "b0"}));
  for (const auto& line : log) EXPECT_EQ(line.find(collector.Url()), std::string::npos) << "no address in the log: " << line;
}

// Acknowledged events are off the device: later batches, and later runs, send only newer ones.
TEST_F(AnalyticsCollectorTest, NothingAcknowledgedIsSentAgainInThisRunOrTheNext) {
  Events("first", 2);
  Play(kBatch);
  Events("second", 1);
  Play(kBatch);
  NextRun();
  Play(kBatch);
  EXPECT_EQ(Posts(), 2) << "the next run has nothing to send";
  Events("third", 1);
  Play(kBatch);
  const auto delivered = collector.Delivered();
  EXPECT_EQ(Names(delivered), (std::vector<std::string>{"first0", "first1", "second0", "third0"}));
  std::set<std::string> ids;
  for (const auto& event : delivered) ids.insert(event["id"].get<std::string>());
  EXPECT_EQ(ids.size(), delivered.size());
}

// A process killed with events waiting (no goodbye, no flush of its own) sends them in the
// next run, from the queue it left on disk.
TEST_F(AnalyticsCollectorTest, EventsQueuedByAKilledProcessArriveInTheNextRun) {
  collector.Stop();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Events("killed", 3);
    Steps(10);
    const char done = 1;
    if (::write(ready[1], &done, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char done = 0;
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ::close(ready[0]);
  ::close(ready[1]);

  collector.Start();
  NextRun();
  Play(kBatch);
  EXPECT_EQ(Names(collector.Delivered()), (std::vector<std::string>{"killed0", "killed1", "killed2"}));
}

}  // namespace
