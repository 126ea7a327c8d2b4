/*
 * Plays whole runs of the program and checks the result and the files they leave in a temporary
 * folder. A test fills in the options, constructs a program from them, starts it and asks for
 * frames until it reports the end. The runs are headless except for the one that checks the
 * renderer's line in the log. Where a file is read after an inner scope, the program has been
 * destroyed by then.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "main/Program.h"
#include "sdk/analytics/Analytics.h"
#include "support/EngineFixture.h"

using game::Program;

namespace {

// The whole program on the game's own assets, headless, driven a frame at a time the way the
// browser drives it.
class ProgramRun : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Process numbers are reused, so a folder of the same name may remain from an earlier run;
    // each test starts with an empty one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    options.headless = true;
    options.dataDir = root / "data";
    options.assets = STORYPICK_SOURCE_DIR "/assets";
  }
  void TearDown() override {
    // The analytics state is static and would otherwise carry over from one run into the next
    // test.
    sdk::Analytics::Reset();
    std::filesystem::remove_all(root);
    EngineFixture::TearDown();
  }
  // Also points the options at the file, so it has to be called before the program is constructed
  // from them.
  void WriteScript(const std::string& text) {
    options.script = (root / "run.script").string();
    std::ofstream(*options.script) << text;
  }
  // Frames until the run ends; how many calls played one.
  static int PlayAll(Program& program) {
    // The call that returns false played no frame and is not counted.
    int frames = 0;
    while (program.Frame()) ++frames;
    return frames;
  }

  // The process number keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("storypick-program-run-" + std::to_string(getpid()));
  game::Options options;
};

TEST_F(ProgramRun, AScriptedRunEndsWithItsResultAndWhatItLeavesBehind) {
  WriteScript("wait 0.5\nexpect log nothing-like-this\nwait 1");
  options.state = root / "state.json";
  Program program(options);
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.result().done);
  EXPECT_EQ(PlayAll(program), 30);
  EXPECT_FALSE(program.Frame()) << "an ended run plays no more";
  EXPECT_EQ(engine::Time::frameCount, 30);
  const game::RunResult& result = program.result();
  EXPECT_TRUE(result.done);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.message, "script line 2: expect log nothing-like-this: no such line");
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(root / "state.json"))["time"], 0.5) << "written as the run ended";
}

TEST_F(ProgramRun, WithoutAScriptAHeadlessRunPlaysItsSecondsThenQuits) {
  // 0.25 seconds at 1/60 a frame make the 15 frames expected below.
  options.seconds = 0.25;
  Program program(options);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(PlayAll(program), 15);
  EXPECT_TRUE(program.result().done);
  EXPECT_TRUE(program.result().ok);
  EXPECT_FALSE(engine::Application::isPlaying) << "the quit notices went out";
}

// Headless, a frame's time is the work it took, so only what must hold whatever the machine
// is checked: every field, counted over every frame, in an order that makes sense.
TEST_F(ProgramRun, FrameStatsTellHowTheFramesWentAndWhatTheRunHeld) {
  // The screenshot makes a headless run draw, which is what brings textures into the statistics.
  // It adds no frame to the 30 of the wait.
  WriteScript("wait 0.5\nscreenshot " + (root / "shot.png").string());
  options.frameStats = root / "frames.json";
  {
    Program program(options);
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(PlayAll(program), 30);
    EXPECT_TRUE(program.result().ok) << program.result().message;
  }
  const nlohmann::json stats = nlohmann::json::parse(std::ifstream(root / "frames.json"));
  for (const char* field : {"frames", "p50_ms", "p95_ms", "p99_ms", "max_ms", "over_16ms", "over_50ms", "over_700ms",
                            "peak_rss_mb", "textures", "texture_mb"})
    EXPECT_TRUE(stats.contains(field) && stats[field].is_number()) << field;
  EXPECT_EQ(stats["frames"], 30);
  EXPECT_LE(stats["p50_ms"], stats["p95_ms"]);
  EXPECT_LE(stats["p95_ms"], stats["p99_ms"]);
  EXPECT_LE(stats["p99_ms"], stats["max_ms"]);
  EXPECT_GT(stats["max_ms"], 0);
  // The counts nest: a frame over 700 ms is also over 50 ms and over 16 ms.
  EXPECT_LE(stats["over_700ms"], stats["over_50ms"]);
  EXPECT_LE(stats["over_50ms"], stats["over_16ms"]);
  EXPECT_LE(stats["over_16ms"], stats["frames"]);
  EXPECT_GT(stats["peak_rss_mb"], 1);
  EXPECT_GT(stats["textures"], 0) << "the loading scene's pictures, drawn for the screenshot";
  EXPECT_GT(stats["texture_mb"], 0);
}

// What a player sends about a slow machine starts with the log's line naming the renderer, so
// the log is open before the window's renderer is chosen.
TEST_F(ProgramRun, TheLogSaysWhichRendererTheWindowDrawsWith) {
  // The driver has to come from the environment here, as a run that isn't headless opens a window.
  if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL's dummy video driver";
  options.headless = false;
  WriteScript("quit");
  {
    Program program(options);
    ASSERT_TRUE(program.Start());
    PlayAll(program);
  }
  std::ifstream logFile(root / "data" / "log.txt");
  const std::string text((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  // Only the label is matched, since the renderer's name depends on the machine.
  EXPECT_NE(text.find("] renderer: "), std::string::npos) << text;
}

TEST_F(ProgramRun, AnErrorOutsideTheScriptIsTheResultToo) {
  options.assets = "/no/such/assets";
  {
    Program program(options);
    // A failed start still leaves a finished result with a message, so callers can report it the
    // same way as a failed script.
    EXPECT_FALSE(program.Start());
    EXPECT_FALSE(program.Frame());
    EXPECT_TRUE(program.result().done);
    EXPECT_FALSE(program.result().ok);
    EXPECT_EQ(program.result().message, "no asset folder at /no/such/assets");
  }
  options.assets = STORYPICK_SOURCE_DIR "/assets";
  // With no seconds to play, the first call already ends the run, hence 0 frames. Writing the
  // state then fails because its folder doesn't exist, and that turns the result into a failure.
  // The line stays 0 as no script line caused it.
  options.seconds = 0;
  options.state = root / "no-such-folder" / "state.json";
  Program program(options);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(PlayAll(program), 0);
  EXPECT_FALSE(program.result().ok);
  EXPECT_EQ(program.result().line, 0);
  // rfind from position 0 tests whether the message starts with this text; what follows the path
  // is left open.
  EXPECT_EQ(program.result().message.rfind("cannot write state " + options.state->string(), 0), 0u)
      << program.result().message;
}

}  // namespace
