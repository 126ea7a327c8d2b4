#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/sdk/StandInFixture.h"
#include "main/FrameLoop.h"
#include "main/LogHistory.h"
#include "main/Program.h"
#include "main/Script.h"
#include "main/RunResult.h"
#include "main/ScriptRunner.h"
#include "main/ScriptSession.h"
#include "main/StandInSetup.h"
#include "main/StateSnapshot.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/mediation/AdMediation.h"

using sdk::SdkSettings;

namespace {

class StandInSetupTest : public testing_support::StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    root = std::filesystem::temp_directory_path() / ("storypick-standin-setup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "assets" / "config");
    std::filesystem::create_directories(root / "data");
    options.assets = root / "assets";
    options.dataDir = root / "data";
    game::Program::RegisterScriptWords(vocabulary);
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    StandInFixture::TearDown();
  }
  void WriteSettings(const std::string& json) { std::ofstream(root / "assets" / "config" / "sdk.json") << json; }
  game::RunResult Run(const std::string& text) {
    std::string error;
    const auto script = game::Script::Parse(text, vocabulary, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {true, false, 0, error};
    game::FrameLoop frames([this] { Step(); });
    game::ScriptSession session{frames, history, options.ads, snapshot};
    game::ScriptRunner runner(*script, session);
    while (runner.Frame()) {
    }
    return runner.result();
  }

  std::filesystem::path root;
  game::Options options;
  game::ScriptVocabulary vocabulary;
  game::LogHistory history;
  game::StateSnapshot snapshot;
};

TEST_F(StandInSetupTest, TheCommandLineOverridesTheSettingsFileAndAnalyticsGoesToTheDataFolder) {
  WriteSettings(R"({"_about": "defaults", "latency": 0.25, "interstitial.fill": 0, "rewarded.length": 5})");
  std::string error;
  ASSERT_TRUE(options.ads.Apply("interstitial.fill=1,rewarded.length=4", error));
  ASSERT_TRUE(game::StandInSetup::Start(options, error)) << error;
  EXPECT_EQ(SdkSettings::Current().For("interstitial").fill, 1);
  EXPECT_EQ(SdkSettings::Current().For("interstitial").latency, 0.25);
  EXPECT_EQ(SdkSettings::Current().For("rewarded").length, 4);
  sdk::Analytics::LogEvent("NextLevel");
  EXPECT_TRUE(std::filesystem::exists(root / "data" / sdk::Analytics::kFileName));
}

TEST_F(StandInSetupTest, ABadSettingStopsTheStartWithOneLineSayingWhere) {
  std::string error;
  ASSERT_TRUE(options.ads.Apply("fil=1", error));
  EXPECT_FALSE(game::StandInSetup::Start(options, error));
  EXPECT_EQ(error, "--ads: 'fil' is not an SDK stand-in setting");

  options.ads = game::StandInSettings{};
  WriteSettings(R"({"rewarded.length": "long"})");
  EXPECT_FALSE(game::StandInSetup::Start(options, error));
  EXPECT_NE(error.find("sdk.json: 'rewarded.length' takes seconds, 0 or more, not 'long'"), std::string::npos) << error;
}

TEST_F(StandInSetupTest, TheAdsCommandIsCheckedBeforeTheRunAndReachesTheStandIns) {
  std::string error;
  EXPECT_FALSE(game::Script::Parse("ads interstitial.fil=0", vocabulary, error));
  EXPECT_NE(error.find("'interstitial.fil' is not an SDK stand-in setting"), std::string::npos) << error;
  EXPECT_TRUE(Run("ads rewarded.fill=0,appopen.tier2.latency=3").ok);
  EXPECT_EQ(SdkSettings::Current().For("rewarded").fill, 0);
  EXPECT_EQ(SdkSettings::Current().For("appopen.tier2").latency, 3);
  EXPECT_EQ(options.ads.Get("rewarded.fill"), "0");
}

TEST_F(StandInSetupTest, CloseAdWaitsForTheCloseButtonAndTapsIt) {
  EXPECT_EQ(Run("close-ad").message, "script line 1: close-ad: no advert is on screen");
  Settings({{"latency", "0"}, {"interstitial.length", "2"}});
  sdk::AdMediation::InitializeSdk();
  Step();
  sdk::AdMediation::LoadInterstitial("unit");
  Step();
  sdk::AdMediation::ShowInterstitial("unit");
  const double shown = engine::Time::realtimeSinceStartup;
  const auto outcome = Run("close-ad");
  EXPECT_TRUE(outcome.ok) << outcome.message;
  EXPECT_FALSE(sdk::FullScreenAds::IsShowing());
  EXPECT_FALSE(engine::Player::framesHeld);
  EXPECT_GE(engine::Time::realtimeSinceStartup - shown, 2.0) << "it played its length first";
}

}  // namespace
