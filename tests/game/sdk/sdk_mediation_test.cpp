#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/sdk/StandInFixture.h"
#include "sdk/mediation/AdMediation.h"
#include "sdk/standin/BannerStrip.h"

using sdk::AdMediation;
using sdk::FullScreenAds;

namespace {

// Writes what the game hears, in order, to one list.
struct Listener : engine::Component {
  // Must be set before the first pause or resume, as the handler does not check for null. SetUp
  // points it at the fixture's list right after adding the component.
  std::vector<std::string>* heard = nullptr;
  void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
};

class MediationStandIn : public testing_support::StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Settings({{"latency", "0.5"}});
    engine::GameObject::Create("listener")->AddComponent<Listener>()->heard = &heard;
    auto& events = AdMediation::Events();
    events.sdkInitialized.Subscribe([this](const sdk::SdkConfiguration&) { heard.push_back("initialised"); });
    // A braced list needs one pointer type, so the rewarded events are cast to their base. The
    // reward event exists only on the derived type and is subscribed to separately below.
    for (auto* format : {&events.interstitial, static_cast<sdk::FullScreenEvents*>(&events.rewarded)}) {
      format->loaded.Subscribe([this](const std::string& unit, const sdk::AdInfo&) { heard.push_back("loaded " + unit); });
      format->loadFailed.Subscribe([this](const std::string& unit, const sdk::ErrorInfo& error) {
        heard.push_back("load failed " + unit + " " + error.CodeName());
      });
      format->displayFailed.Subscribe([this](const std::string& unit, const sdk::ErrorInfo& error, const sdk::AdInfo&) {
        heard.push_back("display failed " + unit + " " + error.CodeName());
      });
      format->displayed.Subscribe([this](const std::string& unit, const sdk::AdInfo&) { heard.push_back("displayed " + unit); });
      format->hidden.Subscribe([this](const std::string& unit, const sdk::AdInfo&) { heard.push_back("hidden " + unit); });
    }
    events.rewarded.receivedReward.Subscribe([this](const std::string& unit, const sdk::AdReward& reward, const sdk::AdInfo&) {
      heard.push_back("reward " + reward.label + " " + std::to_string(reward.amount));
    });
  }
  // Relies on the 0.5 s latency from SetUp: the wait covers the start-up, and clearing the list
  // keeps its report out of what the test compares.
  void Start() {
    AdMediation::SetSdkKey("key");
    AdMediation::InitializeSdk();
    RunReal(0.5);
    heard.clear();
  }
  void LoadInterstitial() {
    AdMediation::LoadInterstitial("inter");
    RunReal(0.5);
    ASSERT_TRUE(AdMediation::IsInterstitialReady("inter"));
    heard.clear();
  }

  std::vector<std::string> heard;
};

TEST_F(MediationStandIn, StartUpAndLoadsCompleteOnLaterFramesAfterTheirLatency) {
  AdMediation::SetSdkKey("key");
  AdMediation::InitializeSdk();
  AdMediation::LoadInterstitial("inter");  // asked before the start-up: waits for it
  EXPECT_TRUE(heard.empty()) << "nothing inside the call";
  // 0.5 s is 30 frames of 1/60 s, so frame 30 brings the start-up. The load counts its own 30
  // frames from there, not from the call, and arrives at frame 60.
  Steps(29);
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"initialised"});
  Steps(29);
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter"));
  Step();
  EXPECT_EQ(heard.back(), "loaded inter");
  EXPECT_TRUE(AdMediation::IsInterstitialReady("inter"));

  heard.clear();
  // The setting for one format wins over the general latency of 0.5 s, which SetUp gave.
  Settings({{"interstitial.latency", "0"}});
  AdMediation::LoadInterstitial("inter");
  EXPECT_TRUE(heard.empty()) << "no latency still means a later frame";
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"loaded inter"});
}

TEST_F(MediationStandIn, LoadsFillOrFailByTheirSettingsAndFailWithoutNetwork) {
  struct Case {
    std::map<std::string, std::string> settings;
    bool network;
    std::string heard;
  };
  const Case cases[] = {
      {{}, true, "loaded inter"},
      {{{"fill", "0"}}, true, "load failed inter NoFill"},
      {{{"interstitial.fill", "0"}, {"interstitial.error", "Timeout"}}, true, "load failed inter Timeout"},
      {{{"rewarded.fill", "0"}}, true, "loaded inter"},
      {{}, false, "load failed inter NetworkError"},
  };
  Start();
  for (const Case& c : cases) {
    // Clears what the previous case set, such as a fill of 0, which would otherwise carry over.
    // The latency then has to be set again, as the single Step() below is enough only with none.
    sdk::SdkSettings::Current().Reset();
    Settings({{"latency", "0"}});
    Settings(c.settings);
    engine::Application::OverrideReachability(c.network ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                                                        : engine::NetworkReachability::NotReachable);
    heard.clear();
    // An advert loaded by an earlier case is never shown here, so this also asks while one may be
    // ready; a fresh report is still expected each time.
    AdMediation::LoadInterstitial("inter");
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
  }
}

TEST_F(MediationStandIn, AnInterstitialHoldsTheGameUntilItIsClosedAndTheResumeComesFirst) {
  Start();
  Settings({{"interstitial.length", "2"}});
  LoadInterstitial();
  const double gameTime = engine::Time::time;
  AdMediation::ShowInterstitial("inter");
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter")) << "the advert is used up";
  EXPECT_TRUE(engine::Player::framesHeld) << "the frame that asked ends, the next is held";
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "displayed inter"}));
  ASSERT_NE(engine::GameObject::Find("HouseAd"), nullptr) << "the house advert is on screen";
  EXPECT_EQ(engine::GameObject::Find("ButtonCloseAd"), nullptr) << "no close button while it plays";

  // The length counts from the frame that displayed the advert: 1.9 s is 114 frames and 0.1 s
  // another 6, which makes the 120 frames of 2 s.
  RunReal(1.9);
  EXPECT_FALSE(FullScreenAds::CloseOffered());
  RunReal(0.1);
  EXPECT_TRUE(FullScreenAds::CloseOffered());
  EXPECT_NE(engine::GameObject::Find("ButtonCloseAd"), nullptr);
  EXPECT_EQ(engine::Time::time, gameTime) << "game time stood still while the advert played";
  // Real and game time agreed until the show, so the game time can serve as the start. The extra
  // 1/60 is the held frame that displayed the advert.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup - gameTime, 2 + 1.0 / 60, 1e-9);

  heard.clear();
  CloseAdvert();
  EXPECT_FALSE(engine::Player::framesHeld);
  EXPECT_FALSE(FullScreenAds::IsShowing());
  EXPECT_EQ(engine::GameObject::Find("HouseAd"), nullptr);
  EXPECT_TRUE(heard.empty()) << "the close is reported on the next frame";
  // The tap ended the hold in the frame before. This ordinary frame delivers the resume ahead of
  // the hidden event, so a handler of the latter finds the game already resumed.
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"resume", "hidden inter"}));
  EXPECT_GT(engine::Time::time, gameTime) << "the game's frames go on";
}

TEST_F(MediationStandIn, ARewardedAdvertPaysAfterItsLengthAndThenOffersTheClose) {
  Start();
  Settings({{"rewarded.length", "3"}});
  AdMediation::LoadRewardedAd("reward");
  RunReal(0.5);
  heard.clear();
  AdMediation::ShowRewardedAd("reward");
  Step();
  // The Step() above displays the advert, and this plays 179 of the 180 frames of its 3 s. The
  // next one pays the reward and offers the close together.
  RunReal(3 - 1.0 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "displayed reward"}));
  EXPECT_FALSE(FullScreenAds::CloseOffered());
  Step();
  EXPECT_EQ(heard.back(), "reward Continue 1");
  EXPECT_TRUE(FullScreenAds::CloseOffered());
  CloseAdvert();
  Step();
  EXPECT_EQ(heard.back(), "hidden reward");
  // Counted over the whole list, to show that closing does not pay a second time.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward Continue 1"), 1);
}

TEST_F(MediationStandIn, AShowThatCannotGoOnScreenReportsDisplayFailedAndHoldsNothing) {
  Start();
  AdMediation::ShowInterstitial("inter");
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"display failed inter NotReady"});

  Settings({{"interstitial.displayfail", "1"}});
  LoadInterstitial();
  AdMediation::ShowInterstitial("inter");
  EXPECT_FALSE(engine::Player::framesHeld);
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"display failed inter DisplayFailed"});
  // A show that fails on display uses the advert up too, so another load is needed before the next
  // try.
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter"));

  Settings({{"interstitial.displayfail", "0"}});
  LoadInterstitial();
  AdMediation::LoadRewardedAd("reward");
  RunReal(0.5);
  AdMediation::ShowInterstitial("inter");
  // Drops the report of the rewarded load. No frame has been played since the interstitial was
  // shown, so its pause and display are still to come and are not lost.
  heard.clear();
  // The rewarded advert is loaded, so the only obstacle is the interstitial. Both shows are asked
  // in the same frame, and one held frame reports both outcomes in the order of the calls.
  AdMediation::ShowRewardedAd("reward");
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "displayed inter", "display failed reward AlreadyShowing"}));
}

TEST_F(MediationStandIn, ABannerMadeBeforeTheStartUpLoadsAfterItAndShowsAtTheBottom) {
  // SetUp does not subscribe to the banner's events, so they get a list of their own.
  std::vector<std::string> banner;
  auto& events = AdMediation::Events().banner;
  events.loaded.Subscribe([&](const std::string&, const sdk::AdInfo&) { banner.push_back("loaded"); });
  events.clicked.Subscribe([&](const std::string&, const sdk::AdInfo&) { banner.push_back("clicked"); });
  events.revenuePaid.Subscribe([&](const std::string&, const sdk::AdInfo&) { banner.push_back("paid"); });
  AdMediation::CreateBanner("strip", sdk::BannerPosition::BottomCenter);
  AdMediation::SetBannerBackgroundColor("strip", engine::Color::Clear());
  AdMediation::ShowBanner("strip");
  AdMediation::InitializeSdk();
  RunReal(0.5);
  EXPECT_FALSE(AdMediation::IsBannerVisible("strip")) << "it loads once the SDK has started";
  // The first half second went to the start-up; the banner's own latency takes this one.
  RunReal(0.5);
  EXPECT_TRUE(AdMediation::IsBannerVisible("strip"));
  Step();
  EXPECT_EQ(banner, (std::vector<std::string>{"loaded", "paid"}));

  engine::GameObject* creative = engine::GameObject::Find("BannerAd");
  ASSERT_NE(creative, nullptr);
  auto* rect = dynamic_cast<engine::RectTransform*>(creative->transform());
  const auto center = rect->ScreenCenter();
  ASSERT_TRUE(center);
  // Screen y grows from the bottom edge, so a strip lying on it has its centre at half its height.
  EXPECT_NEAR(center->y, sdk::BannerStrip::kBannerHeight / 2, 1) << "a strip along the bottom edge";
  EXPECT_EQ(engine::GameObject::Find("BannerAdBackground")->GetComponent<engine::Image>()->color, engine::Color::Clear());

  engine::EventSystem::Instance().QueueTap(*center);
  Step();
  Step();
  EXPECT_EQ(banner.back(), "clicked");
  AdMediation::HideBanner("strip");
  // No frame is played after HideBanner, so the strip must be gone by the time the call returns.
  EXPECT_EQ(engine::GameObject::Find("BannerAd"), nullptr);
}

}  // namespace
