#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/ads/AdsSettings.h"
#include "support/EngineFixture.h"

namespace {

class AdsSettingsTest : public testing_support::EngineFixture {};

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

}  // namespace
