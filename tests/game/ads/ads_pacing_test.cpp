#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/ads/AdPlacement.h"
#include "game/ads/AdsFixture.h"
#include "game/ads/GoogleAdmob.h"
#include "game/data/GamePreference.h"
#include "sdk/standin/AdServer.h"

using sdk::FullScreenAds;

namespace {

const std::string kInterstitialSkipped = "Interstitial skipped by pacing";
const std::string kAppOpenSkipped = "App open ad skipped by pacing";
const std::string kAppOpenDisplayed = "Displayed app open ad";

// The full-screen adverts whose close starts the pacing windows.
enum class Closing { AppOpen, Interstitial, Rewarded, SecondDriverInterstitial };

class PacingTest : public testing_support::AdsFixture {
 protected:
  void TearDown() override {
    AdsFixture::TearDown();
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }

  // The shipped advert settings with this pacing object, alone in an asset root, read by the
  // advert objects built after it.
  void Pace(const std::string& pacing) {
    std::ifstream shipped(STORYPICK_SOURCE_DIR "/assets/config/ads.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const size_t from = text.find("\"pacing\": {");
    ASSERT_NE(from, std::string::npos);
    text.replace(from, text.find('}', from) + 1 - from, "\"pacing\": " + pacing);
    root_ = std::filesystem::temp_directory_path() / ("storypick-pacing-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "config");
    std::ofstream(root_ / "config/ads.json") << text;
    engine::Resources::SetRoot(root_);
  }

  game::GoogleAdmob& SecondDriver() { return *Ads().GetComponent<game::GoogleAdmob>(); }

  // Both drivers started with their adverts loaded; with the app object when the advert to
  // close is the first-open app-open advert, which then is on screen.
  void Start(Closing closing) {
    if (closing == Closing::AppOpen) BuildApp();
    StartedAds();
  }
  // Shows the advert and closes it; returns the run's real time of the frame in which its SDK
  // reports the close (the one after the tap).
  double ShowAndClose(Closing closing) {
    if (closing == Closing::Interstitial) Ads().ShowInterstitialAd(game::AdPlacement::kWin);
    if (closing == Closing::Rewarded) Ads().ShowRewardAd();
    if (closing == Closing::SecondDriverInterstitial) SecondDriver().ShowIntersAds();
    EXPECT_TRUE(FullScreenAds::IsShowing());
    CloseAdvert();
    Step();
    EXPECT_FALSE(FullScreenAds::IsShowing());
    return engine::Time::realtimeSinceStartup;
  }
  // Plays until `seconds` have passed since `since` on the run's real time.
  void RunUntilSince(double since, double seconds) { RunReal(since + seconds - engine::Time::realtimeSinceStartup); }

 private:
  std::filesystem::path root_;
};

class InterstitialWindowTest : public PacingTest, public testing::WithParamInterface<Closing> {};

// Inside the window the request is skipped whole: nothing shows, no load is asked for, and the
// interstitial held stays ready for the first request after the window.
TEST_P(InterstitialWindowTest, TheCloseOfAnyFullScreenAdvertKeepsInterstitialsOffForTheWindow) {
  Pace(R"({"interstitialMinSeconds": 30})");
  Start(GetParam());
  const double closed = ShowAndClose(GetParam());
  RunReal(game::AdsObjects::kTimeLoadIntersAd + 1);  // a dismissed interstitial has its next one loaded
  const int loads = sdk::AdServer::Requests("interstitial");
  const int secondDriverLoads = sdk::AdServer::Requests("mobile.interstitial");

  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  SecondDriver().ShowIntersAds();
  Step();
  EXPECT_FALSE(FullScreenAds::IsShowing());
  EXPECT_EQ(Count(kInterstitialSkipped), 2) << "one line for each driver's request";
  EXPECT_EQ(sdk::AdServer::Requests("interstitial"), loads);
  EXPECT_EQ(sdk::AdServer::Requests("mobile.interstitial"), secondDriverLoads);

  RunUntilSince(closed, 29.9);
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  Step();
  EXPECT_FALSE(FullScreenAds::IsShowing()) << "29.9 s after the close";
  RunUntilSince(closed, 30);
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  Step();
  EXPECT_TRUE(FullScreenAds::IsShowing()) << "30 s after the close";
  EXPECT_EQ(Count(kInterstitialSkipped), 3);
}

std::string ClosingName(const testing::TestParamInfo<Closing>& info) {
  const char* names[] = {"AppOpen", "Interstitial", "Rewarded", "SecondDriverInterstitial"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryFullScreenAdvert, InterstitialWindowTest,
                         testing::Values(Closing::AppOpen, Closing::Interstitial, Closing::Rewarded,
                                         Closing::SecondDriverInterstitial),
                         ClosingName);

TEST_F(PacingTest, WithTheShippedPacingAnInterstitialMayFollowAnyAdvertAtOnce) {
  Start(Closing::Rewarded);
  ShowAndClose(Closing::Rewarded);
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  Step();
  EXPECT_TRUE(FullScreenAds::IsShowing());
  EXPECT_EQ(Count(kInterstitialSkipped), 0);
}

// The player never saw it, so it is no reason to wait.
TEST_F(PacingTest, AnAdvertThatFailedToDisplayStartsNoWindow) {
  Pace(R"({"interstitialMinSeconds": 30})");
  Start(Closing::Rewarded);
  Settings({{"rewarded.displayfail", "1"}});
  Ads().ShowRewardAd();
  Step();
  ASSERT_TRUE(Logged("Rewarded ad failed to display"));
  Ads().ShowInterstitialAd(game::AdPlacement::kWin);
  Step();
  EXPECT_TRUE(FullScreenAds::IsShowing());
  EXPECT_EQ(Count(kInterstitialSkipped), 0);
}

TEST_F(PacingTest, AppOpenAdvertsKeepTheirWindowAfterTheirOwnCloseAndAnInterstitials) {
  Pace(R"({"appOpenMinSeconds": 30})");
  Start(Closing::AppOpen);
  ASSERT_EQ(Count(kAppOpenDisplayed), 1) << "nothing closed before the first-open show";
  double closed = ShowAndClose(Closing::AppOpen);
  RunReal(1);  // the next app-open advert is loaded and held
  const int requests = AppOpenRequests();
  Resume();
  EXPECT_FALSE(FullScreenAds::IsShowing());
  EXPECT_EQ(Count(kAppOpenSkipped), 1);
  EXPECT_EQ(AppOpenRequests(), requests) << "a skipped show asks for nothing";
  RunUntilSince(closed, 30);
  Resume();
  EXPECT_EQ(Count(kAppOpenDisplayed), 2) << "the advert held is shown once the window is over";
  CloseAdvert();
  RunReal(31);

  closed = ShowAndClose(Closing::Interstitial);
  RunReal(1);
  Resume();
  EXPECT_EQ(Count(kAppOpenSkipped), 2) << "the interstitial's close counts";
  RunUntilSince(closed, 30);
  Resume();
  EXPECT_EQ(Count(kAppOpenDisplayed), 3);
}

struct FirstLaunch {
  bool appOpenOnFirstLaunch;
  bool savedProgress;
  bool shown;
};

class FirstLaunchTest : public PacingTest, public testing::WithParamInterface<FirstLaunch> {};

// Only the first run of a fresh install goes without its first-open advert; the advert it
// loaded then waits for the first resume.
TEST_P(FirstLaunchTest, TheFirstOpenShowFollowsTheSettingAndTheSavedProgress) {
  const FirstLaunch row = GetParam();
  Pace(std::string(R"({"appOpenOnFirstLaunch": )") + (row.appOpenOnFirstLaunch ? "true" : "false") + "}");
  if (row.savedProgress) engine::PlayerPrefs::SetInt(game::GamePreference::CurrentLevel, 3);
  BuildApp();
  engine::PlayerPrefs::SetInt(game::GamePreference::CurrentLevel, 1);  // the first level starts
  RunReal(1.1);
  EXPECT_EQ(FullScreenAds::IsShowing(), row.shown);
  EXPECT_EQ(Count(kAppOpenSkipped), row.shown ? 0 : 1);
  if (row.shown) return;
  const int requests = AppOpenRequests();
  Resume();
  EXPECT_TRUE(FullScreenAds::IsShowing());
  EXPECT_EQ(AppOpenRequests(), requests);
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstLaunchTest,
                         testing::Values(FirstLaunch{true, false, true}, FirstLaunch{true, true, true},
                                         FirstLaunch{false, false, false}, FirstLaunch{false, true, true}),
                         [](const testing::TestParamInfo<FirstLaunch>& info) {
                           return std::string(info.param.appOpenOnFirstLaunch ? "Allowed" : "Off") +
                                  (info.param.savedProgress ? "ReturningPlayer" : "FreshInstall");
                         });

}  // namespace
