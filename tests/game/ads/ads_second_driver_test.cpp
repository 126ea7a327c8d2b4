#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/GoogleAdmob.h"
#include "sdk/mobileads/MobileAds.h"
#include "sdk/standin/AdServer.h"

namespace {

class SecondDriverTest : public testing_support::AdsFixture {};

TEST_F(SecondDriverTest, ItPreloadsTheTestUnitsOfTheMobileAdsSdk) {
  const game::AdsSettings settings = game::AdsSettings::Get();
  EXPECT_EQ(settings.inter_id, sdk::MobileAds::kTestInterstitialUnitId);
  EXPECT_EQ(settings.reward_id, sdk::MobileAds::kTestRewardedUnitId);
  BuildAds();
  RunReal(0.6);
  EXPECT_EQ(sdk::AdServer::Requests("mobile.interstitial"), 1);
  EXPECT_EQ(sdk::AdServer::Requests("mobile.rewarded"), 1);
  EXPECT_EQ(Count("HandleRewardedAdLoaded event received"), 1);
}

TEST_F(SecondDriverTest, FailedInterstitialLoadsBackOffEvenWithoutAReloadDelay) {
  engine::Application::OverrideReachability(engine::NetworkReachability::NotReachable);
  Settings({{"mobile.interstitial.latency", "0"}});
  BuildAds();
  Ads().timeLoadIntersAd = 0;
  RunReal(29);
  // Requests at the start and after 2, 4, 8 and 8 seconds; never one a frame.
  EXPECT_EQ(sdk::AdServer::Requests("mobile.interstitial"), 5);
}

TEST_F(SecondDriverTest, ALongerReloadDelayOutlastsTheBackOff) {
  Settings({{"mobile.interstitial.fill", "0"}, {"mobile.interstitial.latency", "0"}});
  BuildAds();
  Ads().timeLoadIntersAd = 10;
  RunReal(31);
  EXPECT_EQ(sdk::AdServer::Requests("mobile.interstitial"), 4);
}

TEST_F(SecondDriverTest, ShowingWhileTheInterstitialLoadsJoinsItAndTheRewardedTestsOnlyItsNewAdvert) {
  BuildAds();
  Step();
  auto* driver = game::AdsManager::Instance->GetComponent<game::GoogleAdmob>();
  driver->ShowIntersAds();
  EXPECT_EQ(sdk::AdServer::Requests("mobile.interstitial"), 1) << "no second request while the first loads";
  RunReal(0.6);
  driver->ShowAdsReward();
  EXPECT_EQ(sdk::AdServer::Requests("mobile.rewarded"), 2);
  Step();
  EXPECT_FALSE(sdk::FullScreenAds::IsShowing()) << "the advert it just asked for has not loaded";
  driver->ShowIntersAds();
  EXPECT_TRUE(engine::Player::framesHeld) << "a loaded interstitial shows";
}

}  // namespace
