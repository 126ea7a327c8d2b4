#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "game/ads/AdsSettings.h"
#include "support/EngineFixture.h"

namespace {

class AdsSettingsTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
    EngineFixture::TearDown();
  }
  // An asset root holding only config/ads.json with the shipped file's text, changed.
  void WriteSettings(const std::string& from, const std::string& to) {
    std::ifstream shipped(STORYPICK_SOURCE_DIR "/assets/config/ads.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    text.replace(text.find(from), from.size(), to);
    root_ = std::filesystem::temp_directory_path() / ("storypick-ads-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "config");
    std::ofstream(root_ / "config/ads.json") << text;
    engine::Resources::SetRoot(root_);
  }
  std::filesystem::path root_;
};

TEST_F(AdsSettingsTest, ThePublishersPlaceholdersAreOfTheirSdksForms) {
  engine::Resources::SetRoot(STORYPICK_SOURCE_DIR "/assets");
  const game::AdsSettings settings = game::AdsSettings::Get();
  EXPECT_EQ(settings.FirstMisfit(), "");
  EXPECT_EQ(settings.RewardedInterstitialAdUnitId, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE");
  EXPECT_EQ(settings.MRecAdUnitId, "ENTER_MREC_AD_UNIT_ID_HERE");
  EXPECT_TRUE(log.empty());
}

TEST_F(AdsSettingsTest, AMisfitIsNamedByItsFieldAndItsValueStaysOutOfTheLine) {
  engine::Resources::SetRoot(STORYPICK_SOURCE_DIR "/assets");
  game::AdsSettings settings = game::AdsSettings::Get();
  settings.ID_TIER_2 = "secret-unit-1234";
  EXPECT_EQ(settings.FirstMisfit(), "field 'ID_TIER_2' is not a mobile-ads ad unit, mobile-pub-<16 digits>/<10 digits>");
  settings = game::AdsSettings::Get();
  settings.MaxSdkKey.pop_back();
  EXPECT_EQ(settings.FirstMisfit(), "field 'MaxSdkKey' is not 86 letters, digits, '-' or '_'");
}

TEST_F(AdsSettingsTest, WithoutTheFileEveryIdentifierIsEmptyAfterOneErrorLine) {
  engine::Resources::SetRoot(STORYPICK_FIXTURES_DIR "/levels");
  const game::AdsSettings settings = game::AdsSettings::Get();
  EXPECT_TRUE(settings.MaxSdkKey.empty());
  EXPECT_TRUE(settings.ID_TIER_1.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("config/ads"), std::string::npos) << log[0];
}

// The key the shipped file holds; no piece of it may reach a line.
constexpr const char* kKeyPiece = "PUBLISHER-SDK-KEY";

TEST_F(AdsSettingsTest, ABrokenFileIsOneLineForAllItsReadersAndKeepsTheKeyOut) {
  WriteSettings("PUBLISHER-SDK-KEY_replace", "PUBLISHER-SDK-KEY\x01_replace");
  for (int reader = 0; reader < 3; ++reader) EXPECT_TRUE(game::AdsSettings::Get().MaxSdkKey.empty());
  ASSERT_EQ(log.size(), 1u) << "the advert drivers each read the file; it is reported once";
  EXPECT_EQ(log[0].rfind("config/ads.json: malformed JSON at byte 224 in field 'MaxSdkKey' (line 3, column 34: ", 0), 0u)
      << log[0];
  EXPECT_EQ(log[0].find(kKeyPiece), std::string::npos) << log[0];
}

TEST_F(AdsSettingsTest, AnIdentifierOfTheWrongTypeIsNamedByItsFieldNotItsValue) {
  WriteSettings(R"("000000000000a001")", "1234567890123456");
  EXPECT_TRUE(game::AdsSettings::Get().MaxSdkKey.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "config/ads.json: field 'InterstitialAdUnitId': expected a string, found a number");
}

// The pacing object as the game ships it.
constexpr const char* kShippedPacing = R"({
    "interstitialMinSeconds": 0,
    "appOpenOnFirstLaunch": true,
    "appOpenMinSeconds": 0
  })";

TEST_F(AdsSettingsTest, PacingKeysLeftOutTakeTheirDefaults) {
  WriteSettings(kShippedPacing, R"({"interstitialMinSeconds": 45.5})");
  const game::AdsSettings settings = game::AdsSettings::Get();
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(settings.pacing.interstitialMinSeconds, 45.5f);
  EXPECT_TRUE(settings.pacing.appOpenOnFirstLaunch);
  EXPECT_FLOAT_EQ(settings.pacing.appOpenMinSeconds, 0);
}

// A pacing the game cannot read refuses the file as any bad field does: one line, and no
// advert identifiers.
TEST_F(AdsSettingsTest, ABadPacingIsOneLineNamingTheSetting) {
  const struct {
    const char* from;
    const char* to;
    const char* line;
  } cases[] = {
      {kShippedPacing, R"({"interstitialMinSeconds": -1})",
       "config/ads.json: field 'pacing': field 'interstitialMinSeconds': expected 0 or more seconds, found -1"},
      {kShippedPacing, R"({"appOpenMinSeconds": "60"})",
       "config/ads.json: field 'pacing': field 'appOpenMinSeconds': expected a number, found \"60\""},
      {kShippedPacing, R"({"appOpenOnFirstLaunch": 0})",
       "config/ads.json: field 'pacing': field 'appOpenOnFirstLaunch': expected true or false, found 0"},
      {kShippedPacing, R"({"interstitialMinSecond": 60})",
       "config/ads.json: field 'pacing': 'interstitialMinSecond' is not a pacing setting (interstitialMinSeconds, "
       "appOpenOnFirstLaunch or appOpenMinSeconds)"},
      {kShippedPacing, "60", "config/ads.json: field 'pacing': expected an object of pacing settings, found 60"},
      {R"("pacing")", R"("_pacing")", "config/ads.json: field 'pacing' is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    log.clear();
    WriteSettings(c.from, c.to);
    EXPECT_TRUE(game::AdsSettings::Get().MaxSdkKey.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], c.line);
  }
}

}  // namespace
