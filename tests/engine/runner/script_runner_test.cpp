/*
 * Plays short text scripts against a small scene and checks what they did to the game and what
 * result they report. The fixture builds the scene and holds the state a run works on; its Run
 * helper parses a text, calls the runner until it says the run is over, and hands back the result.
 * Time is simulated in fixed steps, so the tests can count frames exactly. Engine state such as
 * the clock, preferences and scene is static, so a second script in the same test carries on from
 * where the first one stopped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "main/FrameLoop.h"
#include "main/LogHistory.h"
#include "main/Script.h"
#include "main/Program.h"
#include "main/RunResult.h"
#include "main/ScriptRunner.h"
#include "main/ScriptSession.h"
#include "main/StandInSettings.h"
#include "main/StateSnapshot.h"
#include "sdk/analytics/Analytics.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::ScriptRunner;

namespace {

// Hears the platform notices, and does what a test schedules for it at a given game time.
struct Probe : Component {
  // One entry per notice, in order of arrival, so a repeated or missing notice shows up as well as
  // a wrong one.
  std::vector<bool> pauses;
  int quits = 0;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationQuit() override { ++quits; }
};

// Stands for a module's kind of object worth listing in the snapshot (a button, a label).
struct Listed : Component {};

// Members declared here outlive each Run, which lets a test set up the snapshot or schedule work
// on the probe beforehand and look at the settings or the history afterwards.
class ScriptRun : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The preferences are static and outlast the fixture, so they are closed both before and after
    // each test.
    PlayerPrefs::Close();
    // Parsing looks words up in this vocabulary, so it has to be filled before the first Run.
    game::Program::RegisterScriptWords(vocabulary);
    // Loading the scene runs this builder, and the builder is what sets probe. Tests use probe
    // right after SetUp, so the load has to come last here and be complete when it returns.
    SceneManager::RegisterScene("Loading", [this] {
      probe = GameObject::Create("Host")->AddComponent<Probe>();
      GameObject* panel = GameObject::Create("Panel");
      GameObject::Create("ButtonPlay", panel->transform())->AddComponent<Listed>();
      // Has the same component as ButtonPlay but is inactive, so a condition or listing that
      // ignores the active state would pick it up by mistake.
      GameObject* hidden = GameObject::Create("ButtonHidden", panel->transform());
      hidden->AddComponent<Listed>();
      hidden->SetActive(false);
      GameObject::Create("Plain");
    });
    SceneManager::LoadScene("Loading");
  }
  void TearDown() override {
    PlayerPrefs::Close();
    EngineFixture::TearDown();
  }

  // Every call makes a new script, session and runner over the same fixture members. The result is
  // that of this text alone, while frame count and game time keep adding up across calls.
  game::RunResult Run(const std::string& text) {
    std::string error;
    const auto script = game::Script::Parse(text, vocabulary, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {true, false, 0, error};
    game::ScriptSession session{frames, history, ads, snapshot};
    ScriptRunner runner(*script, session);
    // All the work happens inside Frame, which returns false once the run is over. A script that
    // never ends would hang the test here.
    while (runner.Frame()) {
    }
    return runner.result();
  }

  game::ScriptVocabulary vocabulary;
  game::LogHistory history;
  game::StandInSettings ads;
  game::StateSnapshot snapshot;
  // The loop advances the player by one fixed step per frame, whatever the real time. With sixty
  // steps to a second, a wait of 0.5 takes 30 frames.
  game::FrameLoop frames{[] { Player::Frame(kStep); }};
  Probe* probe = nullptr;
};

TEST_F(ScriptRun, WaitPlaysFramesUntilTheClockHasMovedOn) {
  // The second wait asks for no time and so adds no frame: the total stays at the 30 of the first.
  EXPECT_TRUE(Run("wait 0.5\nwait 0").ok);
  EXPECT_EQ(Time::frameCount, 30);
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.5, 1e-9);
}

// The browser calls the runner once per frame, so each call plays exactly one frame, and the
// lines between two frames run at the start of the call after the first of them.
TEST_F(ScriptRun, EachCallPlaysOneFrameAndTheLinesBetweenFrames) {
  std::string error;
  // Each wait of 0.05 s takes three frames. Calls 1 to 3 play the first wait, call 4 runs both
  // middle lines and plays the first frame of the second wait, calls 5 and 6 finish it, and call 7
  // finds nothing left.
  const auto script =
      game::Script::Parse("wait 0.05\npref-set Coins 1\nwait-until pref Coins 1\nwait 0.05", vocabulary, error);
  ASSERT_TRUE(script) << error;
  game::ScriptSession session{frames, history, ads, snapshot};
  ScriptRunner runner(*script, session);
  for (int call = 1; call <= 3; ++call) {
    EXPECT_TRUE(runner.Frame());
    EXPECT_EQ(Time::frameCount, call);
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins")) << "the line after the wait waits for the next call";
  EXPECT_TRUE(runner.Frame());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1) << "set before the fourth frame, the wait-until held at once";
  EXPECT_EQ(Time::frameCount, 4);
  EXPECT_TRUE(runner.Frame());
  EXPECT_TRUE(runner.Frame());
  // The sixth frame uses up the last wait, yet the run is not done: the runner notices the end of
  // the script only on the following call.
  EXPECT_FALSE(runner.result().done);
  EXPECT_FALSE(runner.Frame()) << "the script has ended";
  // Asking again after the end gives the same answer and changes nothing.
  EXPECT_FALSE(runner.Frame());
  EXPECT_EQ(Time::frameCount, 6) << "the calls that end the run play no frame";
  EXPECT_TRUE(runner.result().done);
  EXPECT_TRUE(runner.result().ok);
  EXPECT_EQ(runner.result().line, 0);
}

TEST_F(ScriptRun, WaitUntilStopsAtTheFrameItHolds) {
  // Scheduled one second ahead, the text is logged on frame 60, and the wait has to stop on that
  // very frame.
  probe->Invoke([] { Debug::Log("Ready to play"); }, 1.0);
  EXPECT_TRUE(Run("wait-until log Ready to play").ok);
  EXPECT_EQ(Time::frameCount, 60);
  EXPECT_TRUE(Run("wait-until scene Loading").ok);
  EXPECT_EQ(Time::frameCount, 60) << "a condition that holds already plays no frame";
}

TEST_F(ScriptRun, AFailedExpectationStopsTheScriptAndNamesItsLine) {
  const auto outcome = Run("wait 0.1\n\nexpect log nothing-like-this   # never\nwait 5");
  EXPECT_TRUE(outcome.done);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.line, 3);
  EXPECT_EQ(outcome.message, "script line 3: expect log nothing-like-this: no such line");
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.1, 1e-9);
}

TEST_F(ScriptRun, ConditionsExplainWhyTheyDoNotHold) {
  struct Case {
    std::string line;
    std::string why;
  };
  // The cases below quote these two values in their reasons. They share one store, so no case may
  // change it.
  PlayerPrefs::SetInt("Coins", 5);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  // Lines that act, such as tap or size, fail in the same way as conditions. A quoted "5" is a
  // string and does not match the integer 5. The last case gives its own limit of 0.5 s, and its
  // reason puts the elapsed limit before the ordinary explanation.
  const std::vector<Case> cases = {
      {"expect scene Map", "the scene is 'Loading'"},
      {"expect active ButtonHidden", "no active object 'ButtonHidden'"},
      {"expect active Nowhere", "no active object 'Nowhere'"},
      {"expect inactive ButtonPlay", "'ButtonPlay' is active"},
      {"expect pref Coins 6", "\"Coins\" is 5"},
      {"expect pref Coins \"5\"", "\"Coins\" is 5"},
      {"expect pref Volume 0.25", "\"Volume\" is 0.5"},
      {"expect pref Missing 1", "there is no \"Missing\""},
      {"expect nopref Coins", "\"Coins\" is 5"},
      {"expect level 3", "no level is being played"},
      {"expect framed", "no level is being played"},
      {"size 450x1000", "size works on a headless run only"},
      {"expect text TxtLevel 3", "no active object 'TxtLevel'"},
      {"tap ButtonPlay", "'ButtonPlay' has no button"},
      {"close-ad", "no advert is on screen"},
      {"wait-until nopref Coins 0.5", "not so after 0.5 s: \"Coins\" is 5"},
  };
  // Each case is a script of one line, so the number is 1 throughout and the line is repeated word
  // for word ahead of the reason.
  for (const auto& c : cases) EXPECT_EQ(Run(c.line).message, "script line 1: " + c.line + ": " + c.why);
}

TEST_F(ScriptRun, LogSeesEveryLineSinceTheStart) {
  Debug::LogWarning("Loading took long");
  // The text may be bare, running to the end of the line with its spaces, or quoted. Either way it
  // needs to match only part of a logged line.
  EXPECT_TRUE(Run("wait 1\nexpect log took long\nexpect log \"Loading took\"").ok);
}

TEST_F(ScriptRun, LogTracksWhatTheScriptLooksForNotEveryLine) {
  Debug::Log("Loading took long");  // before the run: kept until the script says what it needs
  probe->Invoke(
      [] {
        for (int line = 0; line < 1000; ++line) Debug::Log("noise " + std::to_string(line));
        Debug::Log("Level 3 complete");
      },
      1.0);
  // The line with "complete" is written a second before the script reaches the expectation for it.
  // It still holds, because the texts of the whole script are tracked from the start of the run
  // and not from the line that asks.
  EXPECT_TRUE(Run("expect log took long\nwait-until log \"Level 3\"\nwait 1\nexpect log complete").ok);
  EXPECT_EQ(history.keptLines(), 0u);
  EXPECT_FALSE(Run("expect log noise 999").ok) << "no line is kept for a text tracked after it was written";
}

TEST_F(ScriptRun, QuitSendsTheQuitNoticesAndEndsTheRun) {
  // The last line would fail if it ran, since the scene is Loading. An ok result therefore shows
  // that quit skips the rest of the script.
  EXPECT_TRUE(Run("wait 0.25\nquit\nexpect scene Nowhere").ok);
  EXPECT_EQ(probe->quits, 1);
  EXPECT_TRUE(frames.ended());
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.25, 1e-9);
}

TEST_F(ScriptRun, TheGameQuittingEndsTheRunMidWait) {
  probe->Invoke([] { Application::Quit(); }, 0.5);
  // A plain wait cut short by the game quitting is a success, and the line after it, which could
  // not hold, is not run.
  EXPECT_TRUE(Run("wait 5\nexpect scene Nowhere").ok);
  EXPECT_EQ(probe->quits, 1);
  // One step of tolerance, as the run may end a frame to either side of the scheduled time.
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.5, kStep);
}

TEST_F(ScriptRun, AWaitUntilCutShortByAQuitFails) {
  probe->Invoke([] { Application::Quit(); }, 0.5);
  // Unlike a plain wait, this one promises that something will happen, so ending before it does is
  // a failure.
  EXPECT_EQ(Run("wait-until log never").message, "script line 1: wait-until log never: the run ended before it held");
}

TEST_F(ScriptRun, PauseAndResumeReachEveryComponentAtTheNextFrame) {
  // The wait after each notice supplies the frames in which it is delivered. The exact list below
  // also shows that six frames of waiting do not repeat it.
  EXPECT_TRUE(Run("pause\nwait 0.1\nresume\nwait 0.1").ok);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(ScriptRun, PreferencesAreEditedDirectly) {
  // The way a value is written picks its type: 3 is stored as an int, 0.5 as a float and quoted
  // text as a string.
  EXPECT_TRUE(Run(R"(pref-set CurrentLevel 3
pref-set SkinFemale "vay2"
pref-set Volume 0.5
pref-set Gone 1
pref-delete Gone
pref-set Most 2147483647
pref-set Least -2147483648
expect pref CurrentLevel 3
expect pref SkinFemale "vay2"
expect pref Volume 0.5
expect nopref Gone)")
                  .ok);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("SkinFemale"), "vay2");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("Most"), 2147483647) << "the int range's ends are ints";
  EXPECT_EQ(PlayerPrefs::GetInt("Least"), -2147483648);
}

TEST_F(ScriptRun, NetworkClockAndAdSettingsChangeFromThatLineOn) {
  const auto before = Clock::UtcNow();
  // The second ads line changes only the setting it names: fill goes from 0 to 1, while latency
  // keeps its 2.
  EXPECT_TRUE(Run("network off\nclock +24\nads fill=0,latency=2\nads fill=1").ok);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  // At least a day, not exactly one, because time may also pass between the two readings.
  EXPECT_GE(Clock::UtcNow() - before, std::chrono::hours(24));
  EXPECT_EQ(ads.Get("fill"), "1");
  EXPECT_EQ(ads.Get("latency"), "2");
  EXPECT_TRUE(Run("network on").ok);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// A headless frame takes the size from that line on, and the screen the layout and the camera
// read follows it.
TEST_F(ScriptRun, SizeResizesTheHeadlessFrame) {
  // Screen is static, so its size is kept here and put back at the end for whatever test runs
  // next.
  const int width = Screen::width, height = Screen::height;
  ASSERT_TRUE(Graphics::StartHeadless(1080, 1920));
  EXPECT_TRUE(Run("size 450x1000").ok);
  EXPECT_EQ(Screen::width, 450);
  EXPECT_EQ(Screen::height, 1000);
  EXPECT_EQ(Graphics::renderer()->width(), 450);
  EXPECT_TRUE(Run("size 1536x2048").ok);
  EXPECT_EQ(Screen::width, 1536);
  EXPECT_EQ(Graphics::renderer()->height(), 2048);
  Graphics::Stop();
  Screen::width = width;
  Screen::height = height;
}

TEST_F(ScriptRun, LevelConditionsReadWhatTheGameReports) {
  int level = 3;
  // The source is called whenever a condition is checked, so the change to 4 below is seen without
  // setting it again. It refers to a local variable that the snapshot outlives, so it must not be
  // called after this test returns.
  snapshot.SetLevelSource([&level] { return std::optional<int>(level); }, [] { return std::optional<int>(2); });
  EXPECT_TRUE(Run("expect level 3\nexpect situation 2").ok);
  level = 4;
  EXPECT_EQ(Run("expect level 3").message, "script line 1: expect level 3: the level is 4");
}

// What this run has written to analytics.jsonl, by name and parameters (a number by its value);
// what an earlier run wrote to the same file does not count.
TEST_F(ScriptRun, EventSeesTheEventsOfThisRun) {
  // The process id keeps test programs running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("storypick-event-condition-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  sdk::Analytics::SetDataDir(dir);
  sdk::Analytics::LogEvent("replay", {{"level", 1}});
  // Setting the same directory again starts a new run on the same file, which turns the replay
  // event above into one of an earlier run.
  sdk::Analytics::SetDataDir(dir);
  sdk::Analytics::LogEvent("level_complete", {{"level", 2}, {"seconds", 27.0}});
  sdk::Analytics::LogEvent("ad_impression", {{"format", "banner"}, {"placement", "gameplay"}});
  // A condition may name none, some or all of the parameters, in any order, and 27 matches the
  // logged 27.0.
  EXPECT_TRUE(Run("expect event level_complete\nexpect event level_complete seconds=27 level=2\n"
                  "expect event ad_impression placement=gameplay")
                  .ok);
  // Three ways to miss: an event of the earlier run, a parameter with another value, and a
  // parameter the event does not have.
  for (const char* line : {"expect event replay", "expect event level_complete level=3", "expect event ad_impression slot=1"})
    EXPECT_EQ(Run(line).message, "script line 1: " + std::string(line) + ": no such event");
  sdk::Analytics::Reset();
  std::filesystem::remove_all(dir);
}

TEST_F(ScriptRun, SnapshotListsTimeSceneLevelPrefsAndActiveObjects) {
  PlayerPrefs::SetInt("CurrentLevel", 3);
  PlayerPrefs::SetFloat("Volume", 0.1f);
  PlayerPrefs::SetString("SkinFemale", "vay2");
  EXPECT_TRUE(Run("wait 1").ok);
  auto state = snapshot.Take();
  // Compared without tolerance, so sixty added steps have to read as exactly 1.
  EXPECT_EQ(state["time"], 1.0);
  EXPECT_EQ(state["scene"], "Loading");
  EXPECT_FALSE(state.contains("level")) << "no level outside Gameplay";
  // The float 0.1f widened to a double is about 0.1000000015, so the snapshot has to give the
  // short decimal 0.1 for this to match.
  EXPECT_EQ(state["prefs"], (nlohmann::json{{"CurrentLevel", 3}, {"Volume", 0.1}, {"SkinFemale", "vay2"}}));
  EXPECT_EQ(state["active"], nlohmann::json::array()) << "no module has said what to list";

  // Of the scene's objects only the two buttons pass this test, and ButtonHidden is inactive,
  // which leaves ButtonPlay alone in the list.
  snapshot.AddListedKind([](const GameObject& object) { return object.GetComponent<Listed>() != nullptr; });
  snapshot.SetLevelSource([] { return std::optional<int>(3); }, [] { return std::optional<int>(2); });
  state = snapshot.Take();
  EXPECT_EQ(state["active"], nlohmann::json::array({"ButtonPlay"}));
  EXPECT_EQ(state["level"], 3);
  EXPECT_EQ(state["situation"], 2);
}

}  // namespace
