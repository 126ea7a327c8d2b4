#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/sdk/StandInFixture.h"
#include "sdk/mobileads/AppOpenAd.h"
#include "sdk/mobileads/BannerView.h"
#include "sdk/mobileads/InterstitialAd.h"
#include "sdk/mobileads/MobileAds.h"
#include "sdk/mobileads/RewardedAd.h"

using sdk::AppOpenAd;
using sdk::FullScreenAds;

namespace {

class MobileAdsStandIn : public testing_support::StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Settings({{"latency", "0.5"}});
  }
  // Loads an app-open advert for the unit and returns what the callback got.
  std::pair<std::shared_ptr<AppOpenAd>, std::string> LoadAppOpen(const std::string& unit) {
    int calls = 0;
    std::shared_ptr<AppOpenAd> got;
    std::string error;
    AppOpenAd::Load(unit, sdk::ScreenOrientation::Portrait, sdk::AdRequest{},
                    [&](std::shared_ptr<AppOpenAd> ad, std::optional<sdk::LoadAdError> failure) {
                      ++calls;
                      got = std::move(ad);
                      if (failure) error = failure->GetMessage();
                    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    RunReal(0.5);
    Steps(3);
    EXPECT_EQ(calls, 1) << "exactly one answer per request";
    return {got, error};
  }
};

TEST_F(MobileAdsStandIn, InitialisationCallsBackOnceALatencyLater) {
  int calls = 0;
  sdk::MobileAds::Initialize([&](const sdk::InitializationStatus&) { ++calls; });
  Steps(29);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Steps(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(MobileAdsStandIn, AppOpenUnitsAreTiersInTheOrderTheyAreFirstAskedFor) {
  Settings({{"appopen.tier1.fill", "0"}, {"appopen.tier2.fill", "1"}, {"appopen.tier3.fill", "0"},
            {"appopen.tier1.error", "Timeout"}});
  const auto [none, why] = LoadAppOpen("first");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(why, "The advert server did not answer in time") << "a readable message";
  EXPECT_NE(LoadAppOpen("second").first, nullptr);
  EXPECT_EQ(LoadAppOpen("third").first, nullptr);
  EXPECT_EQ(LoadAppOpen("first").first, nullptr) << "a unit keeps its tier";
  engine::Application::OverrideReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(LoadAppOpen("second").second, "The network cannot be reached");
}

TEST_F(MobileAdsStandIn, AnAppOpenAdvertPresentsPaysAndIsDismissedOnce) {
  Settings({{"appopen.length", "1"}});
  auto ad = LoadAppOpen("unit").first;
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> heard;
  ad->onAdDidPresentFullScreenContent.Subscribe([&](const AppOpenAd&, const sdk::AdEventArgs&) { heard.push_back("presented"); });
  ad->onAdDidRecordImpression.Subscribe([&](const AppOpenAd&, const sdk::AdEventArgs&) { heard.push_back("impression"); });
  ad->onPaidEvent.Subscribe([&](const AppOpenAd&, const sdk::AdValueEventArgs& args) {
    heard.push_back("paid " + args.adValue.currencyCode + " " + std::to_string(args.adValue.value));
  });
  ad->onAdDidDismissFullScreenContent.Subscribe([&](const AppOpenAd& sender, const sdk::AdEventArgs&) {
    heard.push_back("dismissed");
    ad.reset();  // the game drops its handle inside the handler; the advert lives until it returns
    EXPECT_EQ(sender.adUnitId(), "unit");
  });
  ad->onAdFailedToPresentFullScreenContent.Subscribe([&](const AppOpenAd&, const sdk::AdErrorEventArgs& args) {
    heard.push_back("failed " + args.error.GetMessage());
  });
  std::weak_ptr<AppOpenAd> shown = ad;
  ad->Show();
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"presented", "impression", "paid USD 0"}));
  EXPECT_TRUE(engine::Player::framesHeld);
  CloseAdvert();
  Step();
  EXPECT_EQ(heard.back(), "dismissed");
  EXPECT_TRUE(shown.expired());
}

TEST_F(MobileAdsStandIn, ShowingAnAppOpenAdvertTwiceOrWithDisplayFailFailsToPresent) {
  auto ad = LoadAppOpen("unit").first;
  std::vector<std::string> failures;
  ad->onAdFailedToPresentFullScreenContent.Subscribe([&](const AppOpenAd&, const sdk::AdErrorEventArgs& args) {
    failures.push_back(sdk::AdErrors::Name(args.error.code()));
  });
  Settings({{"appopen.displayfail", "1"}});
  ad->Show();
  EXPECT_FALSE(engine::Player::framesHeld);
  Step();
  ad->Show();
  Step();
  EXPECT_EQ(failures, (std::vector<std::string>{"DisplayFailed", "NotReady"}));
}

TEST_F(MobileAdsStandIn, InterstitialAndRewardedHandlesLoadShowAndReport) {
  Settings({{"mobile.rewarded.length", "2"}});
  std::vector<std::string> heard;
  auto interstitial = sdk::InterstitialAd::Create("inter");
  interstitial->onAdLoaded.Subscribe([&](const sdk::InterstitialAd&, const sdk::AdEventArgs&) { heard.push_back("inter loaded"); });
  interstitial->onAdClosed.Subscribe([&](const sdk::InterstitialAd&, const sdk::AdEventArgs&) { heard.push_back("inter closed"); });
  auto rewarded = sdk::RewardedAd::Create("reward");
  rewarded->onAdLoaded.Subscribe([&](const sdk::RewardedAd&, const sdk::AdEventArgs&) { heard.push_back("reward loaded"); });
  rewarded->onUserEarnedReward.Subscribe([&](const sdk::RewardedAd&, const sdk::EarnedReward& reward) {
    heard.push_back("earned " + reward.type);
  });
  rewarded->onAdClosed.Subscribe([&](const sdk::RewardedAd&, const sdk::AdEventArgs&) { heard.push_back("reward closed"); });
  interstitial->LoadAd(sdk::AdRequest{});
  rewarded->LoadAd(sdk::AdRequest{});
  EXPECT_FALSE(interstitial->IsLoaded());
  RunReal(0.5);
  EXPECT_TRUE(interstitial->IsLoaded());
  EXPECT_TRUE(rewarded->IsLoaded());

  interstitial->Show();
  CloseAdvert();
  Step();
  rewarded->Show();
  CloseAdvert();
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"inter loaded", "reward loaded", "inter closed", "earned Continue", "reward closed"}));
  EXPECT_FALSE(interstitial->IsLoaded()) << "an advert plays once";
}

TEST_F(MobileAdsStandIn, ABannerViewShowsOnceLoadedAndGoesWithItsHandle) {
  Settings({{"mobile.banner.fill", "1"}});
  auto banner = sdk::BannerView::Create("strip", sdk::AdSize::Banner(), sdk::AdPosition::Bottom);
  int loaded = 0;
  banner->onAdLoaded.Subscribe([&](const sdk::BannerView&, const sdk::AdEventArgs&) { ++loaded; });
  banner->LoadAd(sdk::AdRequest{});
  EXPECT_EQ(engine::GameObject::Find("MobileBannerAd"), nullptr);
  RunReal(0.5);
  EXPECT_EQ(loaded, 1);
  EXPECT_NE(engine::GameObject::Find("MobileBannerAd"), nullptr);
  banner.reset();
  EXPECT_EQ(engine::GameObject::Find("MobileBannerAd"), nullptr);
}

}  // namespace
