#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "game/ads/AdsSettings.h"
#include "main/ReleaseCheck.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = STORYPICK_SOURCE_DIR "/assets";
const fs::path kFilled = STORYPICK_FIXTURES_DIR "/release-ready";

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReleaseCheckTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    if (!root_.empty()) fs::remove_all(root_);
    EngineFixture::TearDown();
  }
  // The check's lines for the asset root; the count it returns must match them.
  std::vector<std::string> Check(const fs::path& root) {
    engine::Resources::SetRoot(root);
    std::vector<std::string> lines;
    const int problems = game::ReleaseCheck::Run([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(problems, int(lines.size()));
    return lines;
  }
  // An asset root holding the filled-in advert settings with these pieces of text replaced,
  // and these analytics settings.
  fs::path FilledWith(const std::vector<std::pair<std::string, std::string>>& replaced, const std::string& sdkText = "{}") {
    std::string ads = Text(kFilled / "config/ads.json");
    for (const auto& [from, to] : replaced) ads.replace(ads.find(from), from.size(), to);
    root_ = fs::temp_directory_path() / ("storypick-release-check-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "config");
    std::ofstream(root_ / "config/ads.json") << ads;
    std::ofstream(root_ / "config/sdk.json") << sdkText;
    return root_;
  }

 private:
  fs::path root_;
};

TEST_F(ReleaseCheckTest, TheShippedSettingsNameEachPlaceholderAndNoValue) {
  const std::vector<std::string> lines = Check(kShipped);
  std::vector<std::string> expected;
  for (const char* field : {"MaxSdkKey", "InterstitialAdUnitId", "RewardedAdUnitId", "BannerAdUnitId", "ID_TIER_1",
                            "ID_TIER_2", "ID_TIER_3", "APP_ID", "banner_id", "inter_id", "reward_id"})
    expected.push_back(std::string("config/ads.json: field '") + field + "' still holds the placeholder the game ships with");
  EXPECT_EQ(lines, expected);
  // Pieces of the shipped key, mediation units and mobile-ads identifiers.
  for (const char* piece : {"PUBLISHER-SDK-KEY", "000000000000a00", "mobile-pub-"})
    for (const std::string& line : lines) EXPECT_EQ(line.find(piece), std::string::npos) << line;
}

TEST_F(ReleaseCheckTest, FilledInSettingsPass) { EXPECT_EQ(Check(kFilled), std::vector<std::string>{}); }

// One placeholder left among real identifiers is enough to fail, and a misfit is named too.
TEST_F(ReleaseCheckTest, APlaceholderLeftAndAMisfitAreALineEach) {
  engine::Resources::SetRoot(kShipped);
  const std::string placeholder = game::AdsSettings::Get().ID_TIER_2;
  engine::Resources::SetRoot(kFilled);
  const game::AdsSettings filled = game::AdsSettings::Get();
  const fs::path root = FilledWith({{filled.ID_TIER_2, placeholder}, {filled.BannerAdUnitId, "ABCDEF0123456789"}});
  EXPECT_EQ(Check(root), (std::vector<std::string>{
                             "config/ads.json: field 'BannerAdUnitId' is not 16 lowercase hexadecimal digits",
                             "config/ads.json: field 'ID_TIER_2' still holds the placeholder the game ships with"}));
}

TEST_F(ReleaseCheckTest, ABadPacingOrABadAnalyticsFileIsOneLine) {
  EXPECT_EQ(Check(FilledWith({{R"("interstitialMinSeconds": 45)", R"("interstitialMinSeconds": -45)"}})),
            std::vector<std::string>{
                "config/ads.json: field 'pacing': field 'interstitialMinSeconds': expected 0 or more seconds, found -45"});
  const std::vector<std::string> lines = Check(FilledWith({}, R"({"fill": 2})"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("config/sdk.json: "), std::string::npos) << lines[0];
}

TEST_F(ReleaseCheckTest, TheStartUpWarningComesWithPlaceholdersOnly) {
  for (const auto& [root, warnings] : {std::pair{kShipped, 1}, std::pair{kFilled, 0}}) {
    SCOPED_TRACE(root.string());
    log.clear();
    levels.clear();
    engine::Resources::SetRoot(root);
    game::ReleaseCheck::WarnOfPlaceholders();
    ASSERT_EQ(int(log.size()), warnings);
    if (warnings == 0) continue;
    EXPECT_EQ(log[0], "advert settings are placeholders: adverts will not earn");
    EXPECT_EQ(levels[0], engine::LogLevel::Warning);
  }
}

TEST(ReleaseCheckEndpoint, EmptyOrAnHttpAddress) {
  const struct {
    nlohmann::json settings;
    bool fine;
  } cases[] = {
      {nlohmann::json::object(), true},
      {{{"analytics.endpoint", ""}}, true},
      {{{"analytics.endpoint", "https://collector.example.com/events"}}, true},
      {{{"analytics.endpoint", "http://127.0.0.1:8080/e?game=storypick"}}, true},
      {{{"analytics.endpoint", "HTTP://[::1]:9000"}}, true},
      {{{"analytics.endpoint", "https://collector.example.com:65535"}}, true},
      {{{"analytics.endpoint", "ftp://collector.example.com/"}}, false},
      {{{"analytics.endpoint", "collector.example.com/events"}}, false},
      {{{"analytics.endpoint", "https://"}}, false},
      {{{"analytics.endpoint", "https://-collector.example.com/"}}, false},
      {{{"analytics.endpoint", "https://collector.example.com:0/"}}, false},
      {{{"analytics.endpoint", "https://collector.example.com:65536/"}}, false},
      {{{"analytics.endpoint", "https://user:secret@collector.example.com/"}}, false},
      {{{"analytics.endpoint", "https://collector.example.com/a path"}}, false},
      {{{"analytics.endpoint", " https://collector.example.com/"}}, false},
      {{{"analytics.endpoint", 8080}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    const std::string problem = game::ReleaseCheck::EndpointProblem(c.settings);
    EXPECT_EQ(problem.empty(), c.fine) << problem;
    if (!c.fine) {
      EXPECT_EQ(problem, "analytics.endpoint is not an http:// or https:// address");
    }
  }
}

}  // namespace
