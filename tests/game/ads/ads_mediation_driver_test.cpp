#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "sdk/mediation/AdMediation.h"
#include "sdk/standin/AdServer.h"

using engine::GameObject;
using sdk::FullScreenAds;

namespace {

constexpr double kFrame = 1.0 / 60;

// The two full-screen requests of the facade, for tables of both.
void ShowInterstitial(game::AdsManager& ads) { ads.ShowInterstitialAd(game::AdPlacement::kWin); }
void ShowRewarded(game::AdsManager& ads) { ads.ShowRewardAd(); }

class MediationDriverTest : public testing_support::AdsFixture {
 protected:
  // A Gameplay scene's controller, as far as adverts see it: it asks for the banner on its
  // first frame and takes the reward.
  game::GameplayController* StartGameplay() {
    GameObject* object = GameObject::Create("Gameplay");
    auto* controller = object->AddComponent<game::GameplayController>();
    Step();
    return controller;
  }
  void TapBanner() {
    GameObject* banner = GameObject::Find("BannerAd");
    ASSERT_NE(banner, nullptr) << "the banner is on screen";
    auto* rect = dynamic_cast<engine::RectTransform*>(banner->transform());
    engine::EventSystem::Instance().QueueTap(*rect->ScreenCenter());
    Steps(2);
  }
};

TEST_F(MediationDriverTest, StartUpWritesItsLinesInOrder) {
  BuildApp();
  BuildAds();
  RunReal(1.1);
  EXPECT_EQ(Only({"Firebase", "Start request", "MAX SDK", "Handle", "Displayed", "Recorded", "Received paid", "Interstitial",
                  "Rewarded"}),
            (std::vector<std::string>{"Firebase: Available :)", "Start request Open App Ads Tier 1", "MAX SDK Initialized",
                                      "HandleRewardedAdLoaded event received", "Displayed app open ad",
                                      "Recorded ad impression", "Received paid event. (currency: USD, value: 0",
                                      "Interstitial loaded", "Rewarded ad loaded"}));
  EXPECT_TRUE(FullScreenAds::IsShowing()) << "the first app-open advert shows as soon as it has loaded";
}

TEST_F(MediationDriverTest, TheBannerIsPreparedOnceHoweverManyGameplayScenesStart) {
  StartedAds();
  for (int scene = 0; scene < 3; ++scene) {
    game::GameplayController* controller = StartGameplay();
    RunReal(0.6);
    EXPECT_TRUE(sdk::AdMediation::IsBannerVisible(game::AdsSettings::Get().BannerAdUnitId)) << "scene " << scene;
    engine::Destroy(controller->gameObject());
    Step();
  }
  EXPECT_EQ(Count("Banner ad loaded"), 1);
  EXPECT_EQ(Count("Banner ad revenue paid"), 1);
  TapBanner();
  EXPECT_EQ(Count("Banner ad clicked"), 1) << "one event, one line";
  EXPECT_EQ(sdk::AdServer::Requests("banner"), 1);
}

TEST_F(MediationDriverTest, ABannerThatFailsToLoadLogsItsErrorAndIsNotRetried) {
  Settings({{"banner.fill", "0"}, {"banner.error", "InternalError"}});
  StartedAds();
  Ads().ShowBanner();
  RunReal(30);
  EXPECT_EQ(Count("Banner ad failed to load with error code: InternalError"), 1);
  EXPECT_EQ(sdk::AdServer::Requests("banner"), 1);
}

// Both full-screen formats: failed loads wait 2 s, then twice as long each time up to a cap,
// for as long as loads fail; a load brings the wait of the next failure back to 2 s.
TEST_F(MediationDriverTest, FailedLoadsBackOffToACapAndALoadStartsTheBackOffAgain) {
  struct Case {
    const char* format;
    std::string failed;
    std::string loaded;
    int game::MaxSDKAds::*attempt;
    std::vector<double> backOff;  // the last one repeats
    void (*show)(game::AdsManager&);
  };
  const Case cases[] = {
      {"interstitial", "Interstitial failed to load with error code: NoFill", "Interstitial loaded",
       &game::MaxSDKAds::interstitialRetryAttempt, {2, 4, 8}, ShowInterstitial},
      {"rewarded", "Rewarded ad failed to load with error code: NoFill", "Rewarded ad loaded",
       &game::MaxSDKAds::rewardedRetryAttempt, {2, 4, 8, 16, 32, 64}, ShowRewarded},
  };
  const auto settings = [&](const std::string& key, const std::string& value) {
    for (const Case& c : cases) Settings({{std::string(c.format) + "." + key, value}});
  };
  settings("fill", "0");
  settings("latency", "0");
  game::MaxSDKAds* driver = BuildAds();
  RunReal(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::vector<double> gaps = GapsOf(c.failed);
    ASSERT_GT(gaps.size(), c.backOff.size());
    for (size_t i = 0; i < gaps.size(); ++i)
      EXPECT_NEAR(gaps[i], c.backOff[std::min(i, c.backOff.size() - 1)] + kFrame, 1e-6) << "retry " << i + 1;
    EXPECT_EQ(driver->*c.attempt, static_cast<int>(gaps.size()) + 1) << "each failure counts once";
  }

  settings("fill", "1");
  RunReal(64 + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_TRUE(Logged(c.loaded));
    EXPECT_EQ(driver->*c.attempt, 0);
  }
  // A show that fails to display asks for the next advert (the interstitial after the facade's
  // delay), whose load fails again.
  settings("fill", "0");
  settings("displayfail", "1");
  timed.clear();
  for (const Case& c : cases) c.show(Ads());
  RunReal(game::AdsObjects::kTimeLoadIntersAd + 2 + 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::vector<double> gaps = GapsOf(c.failed);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_NEAR(gaps[0], 2 + kFrame, 1e-6) << "after a load the back-off starts again at 2 s";
  }
}

TEST_F(MediationDriverTest, AnInterstitialAskedForWhileNoneIsReadyShowsNothingAndJoinsTheRetry) {
  Settings({{"interstitial.fill", "0"}, {"interstitial.latency", "0"}});
  BuildAds();
  RunReal(0.6);
  const int before = sdk::AdServer::Requests("interstitial");
  const double failed = TimesOf("Interstitial failed to load with error code: NoFill").front();
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  EXPECT_EQ(sdk::AdServer::Requests("interstitial"), before) << "no second load beside the scheduled retry";
  EXPECT_FALSE(ResumeFromAds());
  Step();
  EXPECT_FALSE(FullScreenAds::IsShowing());
  EXPECT_FALSE(engine::Player::framesHeld);
  for (int frame = 0; frame < 600 && sdk::AdServer::Requests("interstitial") == before; ++frame) Step();
  EXPECT_NEAR(engine::Time::realtimeSinceStartup, failed + 2, 1e-6) << "the retry keeps its time";
  EXPECT_EQ(sdk::AdServer::Requests("interstitial"), before + 1);
}

TEST_F(MediationDriverTest, AnInterstitialRaisesResumeFromAdsUntilItIsDismissedThenReloads) {
  Settings({{"interstitial.length", "1"}});
  StartedAds();
  log.clear();
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  EXPECT_TRUE(ResumeFromAds()) << "raised before the advert comes on screen";
  RunReal(0.5);
  EXPECT_TRUE(FullScreenAds::IsShowing());
  EXPECT_TRUE(ResumeFromAds());
  CloseAdvert();
  Step();
  EXPECT_FALSE(ResumeFromAds());
  EXPECT_EQ(Only({"Interstitial"}), (std::vector<std::string>{"Interstitial revenue paid", "Interstitial dismissed"}));
  const double dismissed = TimesOf("Interstitial dismissed").front();
  RunReal(game::AdsObjects::kTimeLoadIntersAd + 0.5 + kFrame);
  ASSERT_EQ(TimesOf("Interstitial loaded").size(), 2u);
  EXPECT_NEAR(TimesOf("Interstitial loaded").back() - dismissed, game::AdsObjects::kTimeLoadIntersAd + 0.5, 1e-6)
      << "reloaded after the facade's delay and the load's latency";
}

TEST_F(MediationDriverTest, AFullScreenAdvertThatFailsToDisplayLowersResumeFromAdsAgain) {
  struct Case {
    const char* format;
    void (*show)(game::AdsManager&);
    const char* line;
    int reloadsAtOnce;
  };
  const Case cases[] = {
      {"interstitial", ShowInterstitial, "Interstitial failed to display with error code: DisplayFailed", 0},
      {"rewarded", ShowRewarded, "Rewarded ad failed to display with error code: DisplayFailed", 1},
  };
  StartedAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Settings({{std::string(c.format) + ".displayfail", "1"}});
    const int requests = sdk::AdServer::Requests(c.format);
    c.show(Ads());
    EXPECT_TRUE(ResumeFromAds());
    EXPECT_FALSE(engine::Player::framesHeld);
    Step();
    EXPECT_TRUE(Logged(c.line));
    EXPECT_FALSE(ResumeFromAds()) << "app-open adverts on resume are not suppressed for the rest of the run";
    EXPECT_EQ(sdk::AdServer::Requests(c.format), requests + c.reloadsAtOnce);
    RunReal(game::AdsObjects::kTimeLoadIntersAd + 1);
    EXPECT_EQ(sdk::AdServer::Requests(c.format), requests + 1) << "one reload";
  }
}

TEST_F(MediationDriverTest, ARewardedTapWhileNoneIsReadyDoesNothing) {
  Settings({{"rewarded.fill", "0"}});
  BuildAds();
  RunReal(1.1);
  const int requests = sdk::AdServer::Requests("rewarded");
  const size_t lines = log.size();
  Ads().ShowRewardAd();
  Step();
  EXPECT_EQ(sdk::AdServer::Requests("rewarded"), requests) << "no load";
  EXPECT_EQ(log.size(), lines) << "no line";
  EXPECT_FALSE(ResumeFromAds());
  EXPECT_FALSE(FullScreenAds::IsShowing());
}

TEST_F(MediationDriverTest, TheRewardContinuesOnTheLiveControllerAndTheDismissalReloads) {
  Settings({{"rewarded.length", "2"}});
  StartedAds();
  game::GameplayController* controller = StartGameplay();
  GameObject* popup = GameObject::Create("PopupEndGame");
  controller->popupEndGame = popup;
  log.clear();
  Ads().ShowRewardAd();
  EXPECT_TRUE(ResumeFromAds());
  RunReal(2 + kFrame);
  EXPECT_FALSE(popup->activeSelf()) << "the reward hid the end-of-game popup";
  EXPECT_TRUE(FullScreenAds::IsShowing()) << "granted after its length, while still on screen";
  const int requests = sdk::AdServer::Requests("rewarded");
  CloseAdvert();
  Step();
  EXPECT_FALSE(ResumeFromAds());
  EXPECT_EQ(sdk::AdServer::Requests("rewarded"), requests + 1) << "reloaded at once";
  EXPECT_EQ(Only({"Rewarded"}), (std::vector<std::string>{"Rewarded ad displayed", "Rewarded ad revenue paid",
                                                          "Rewarded ad received reward", "Rewarded ad dismissed"}));

  engine::DestroyImmediate(controller->gameObject());
  RunReal(0.6);
  Ads().ShowRewardAd();
  CloseAdvert();
  Step();
  EXPECT_EQ(Count("Rewarded ad received reward"), 2) << "without a controller the reward is logged and dropped";
}

}  // namespace
