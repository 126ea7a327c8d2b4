#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "sdk/standin/AdServer.h"

using engine::GameObject;
using game::AppOpenAdManager;
using sdk::FullScreenAds;

namespace {

const std::string kRequest1 = "Start request Open App Ads Tier 1";
const std::string kDisplayed = "Displayed app open ad";
const std::string kClosed = "Closed app open ad";
const std::string kNoFill = "No advert to show for this request";

class AppOpenTest : public testing_support::AdsFixture {
 protected:
  // Start-up: the first advert shows at once; closing it loads the next one, held for a resume.
  void StartAndHoldAnAdvert() {
    BuildApp();
    // Start-up and the first load take 0.5 seconds each, 1.0 together; the rest is margin.
    RunReal(1.1);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks may fail as well.
    ASSERT_EQ(Count(kDisplayed), 1);
    CloseAdvert();
    RunReal(0.6);
    ASSERT_EQ(Count(kClosed), 1);
    ASSERT_EQ(Count(kRequest1), 2) << "the next advert is asked for from tier 1";
    ASSERT_FALSE(FullScreenAds::IsShowing());
  }
};

TEST_F(AppOpenTest, WhenTier1FailsAndTier2LoadsTheAdvertShowsAtOnce) {
  Settings({{"appopen.tier1.fill", "0"}});
  BuildApp();
  // Start-up, the failing tier 1 load and the tier 2 load take 3 * 0.5 = 1.5 seconds.
  RunReal(1.6);
  EXPECT_EQ(Only({"Start request", "Failed to load", "Displayed"}),
            (std::vector<std::string>{kRequest1, "Failed to load the ad. (reason: " + kNoFill + "), tier 1",
                                      "Start request Open App Ads Tier 2", kDisplayed}));
  EXPECT_TRUE(FullScreenAds::IsShowing()) << "the first-open show";
  CloseAdvert();
  Step();
  EXPECT_EQ(log.back(), kRequest1) << "after the first-open show tier 1 is asked first again";
}

TEST_F(AppOpenTest, WhenAllThreeTiersFailNoAdvertComesWhileTheLauncherLives) {
  Settings({{"appopen.fill", "0"}});
  BuildApp();
  // Start-up and three failing loads take 4 * 0.5 = 2.0 seconds.
  RunReal(2.1);
  EXPECT_EQ(Only({"Start request", "Failed to load"}),
            (std::vector<std::string>{kRequest1, "Failed to load the ad. (reason: " + kNoFill + "), tier 1",
                                      "Start request Open App Ads Tier 2", "Failed to load the ad. (reason: " + kNoFill + "), tier 2",
                                      "Start request Open App Ads Tier 3", "Failed to load the ad. (reason: " + kNoFill + "), tier 3"}));
  Resume();
  RunReal(60);
  // Still one request per tier: neither the resume nor a minute of waiting starts the chain again.
  EXPECT_EQ(AppOpenRequests(), 3);
  EXPECT_EQ(Count(kDisplayed), 0);
}

TEST_F(AppOpenTest, AResumeShowsTheHeldAdvertUnlessTheGamesOwnAdvertIsWhatItReturnsFrom) {
  Settings({{"interstitial.length", "1"}});
  BuildAds();
  StartAndHoldAnAdvert();

  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  CloseAdvert();  // the resume notice comes before the dismissal, while ResumeFromAds is raised
  Steps(2);
  EXPECT_FALSE(FullScreenAds::IsShowing()) << "returning from an interstitial shows no app-open advert";
  EXPECT_FALSE(ResumeFromAds());

  Settings({{"interstitial.displayfail", "1"}});
  // Waits out the reload delay and the half-second load, so that an interstitial is ready to fail
  // on display.
  RunReal(game::AdsObjects::kTimeLoadIntersAd + 0.6);
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  Steps(2);
  Resume();
  // One advert from start-up and one from this resume.
  EXPECT_EQ(Count(kDisplayed), 2) << "a failed interstitial does not keep resume adverts off";

  const int requests = AppOpenRequests();
  Resume();
  Steps(2);
  EXPECT_EQ(Count(kDisplayed), 2) << "nothing more while one is on screen";
  EXPECT_EQ(AppOpenRequests(), requests);
}

TEST_F(AppOpenTest, AnAdvertHeldFourHoursIsDroppedAndANewOneAskedForFromTier1) {
  StartAndHoldAnAdvert();
  engine::Clock::AdvanceHours(3.99);
  Resume();
  EXPECT_EQ(Count(kDisplayed), 2) << "younger than 4 hours: shown";
  CloseAdvert();
  RunReal(0.6);

  engine::Clock::AdvanceHours(4);
  const size_t lines = log.size();
  Resume();
  EXPECT_FALSE(FullScreenAds::IsShowing());
  EXPECT_EQ(Count(kDisplayed), 2);
  // The reload before wrote the same request line, so the log must have grown for the check of its
  // last line to mean anything.
  ASSERT_GT(log.size(), lines);
  EXPECT_EQ(log.back(), kRequest1) << "the expired advert is replaced";
  RunReal(0.6);
  Resume();
  EXPECT_EQ(Count(kDisplayed), 3) << "resume adverts go on";
}

TEST_F(AppOpenTest, EachEventOfAnAdvertRunsItsHandlerOnceHoweverOftenItWasAskedToShow) {
  StartAndHoldAnAdvert();
  // Both calls come before a frame runs, yet they must lead to one display, one impression and one
  // closing. The expected counts of 2 include the start-up advert.
  AppOpenAdManager::Instance().ShowAdIfAvailable(game::AdPlacement::kResume);
  AppOpenAdManager::Instance().ShowAdIfAvailable(game::AdPlacement::kResume);
  RunReal(0.1);
  EXPECT_EQ(Count(kDisplayed), 2);
  EXPECT_EQ(Count("Recorded ad impression"), 2);
  CloseAdvert();
  Step();
  EXPECT_EQ(Count(kClosed), 2);
}

TEST_F(AppOpenTest, ASecondLauncherIsGoneAndStartsNothing) {
  BuildApp();
  GameObject* second = GameObject::Create("Another");
  // The object destroys itself inside AddComponent, so the raw pointer cannot be tested
  // afterwards; the Ref turns false instead.
  engine::Ref<GameObject> secondRef(second);
  second->AddComponent<game::AppOpenAdLauncher>();
  EXPECT_FALSE(secondRef);
  EXPECT_TRUE(Logged("Another instance of AppOpenAdLauncher is already exist! Destroying self..."));
  RunReal(0.6);
  // After 0.6 seconds start-up is over and the first launcher has made its request; a second one
  // would come from the duplicate.
  EXPECT_EQ(Count(kRequest1), 1);
}

}  // namespace
