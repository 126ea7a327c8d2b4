#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MaxSDKAds.h"
#include "game/play/GameplayController.h"
#include "game/scenes/AdsObjects.h"
#include "game/sdk/StandInFixture.h"
#include "game/shell/GameManager.h"
#include "sdk/standin/AdServer.h"

namespace testing_support {

// The game's advert objects on fresh SDK stand-ins, with the repository's advert settings.
// Loads and the SDKs' start-ups take half a second unless a test says otherwise.
class AdsFixture : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    engine::Resources::SetRoot(STORYPICK_SOURCE_DIR "/assets");
    game::AppOpenAdManager::ResetForRun();
    game::Singleton<game::AppOpenAdLauncher>::ResetForRun();
    Settings({{"latency", "0.5"}});
  }
  void TearDown() override {
    StandInFixture::TearDown();
    game::AppOpenAdManager::ResetForRun();
    game::Singleton<game::AppOpenAdLauncher>::ResetForRun();
  }

  // The persistent ads object as the loading scene makes it.
  game::MaxSDKAds* BuildAds() { return game::AdsObjects::BuildAdsObject()->GetComponent<game::MaxSDKAds>(); }
  // The app object with the launcher and the analytics check.
  engine::GameObject* BuildApp() {
    engine::GameObject* app = engine::GameObject::Create("GameManager");
    app->AddComponent<game::GameManager>();
    game::AdsObjects::AddToAppObject(app);
    return app;
  }
  // The ads object, started: both full-screen formats have loaded.
  game::MaxSDKAds* StartedAds() {
    game::MaxSDKAds* driver = BuildAds();
    RunReal(1.1);
    EXPECT_TRUE(Logged("Interstitial loaded"));
    EXPECT_TRUE(Logged("Rewarded ad loaded"));
    return driver;
  }
  game::AdsManager& Ads() { return *game::AdsManager::Instance; }
  static bool& ResumeFromAds() { return game::AppOpenAdManager::ResumeFromAds; }
  // The app comes back from the background, and a frame runs.
  void Resume() {
    engine::Application::NotifyPause(false);
    Step();
  }
  // App-open advert requests over the three tiers.
  int AppOpenRequests() const {
    int requests = 0;
    for (const char* tier : {"appopen.tier1", "appopen.tier2", "appopen.tier3"}) requests += sdk::AdServer::Requests(tier);
    return requests;
  }

  // The lines among `wanted` in the order they were written.
  std::vector<std::string> Only(const std::vector<std::string>& wanted) const {
    std::vector<std::string> lines;
    for (const auto& line : log)
      for (const auto& prefix : wanted)
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
  }
  // The gaps between the times of the lines that read `text`.
  std::vector<double> GapsOf(const std::string& text) const {
    const std::vector<double> times = TimesOf(text);
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
};

}  // namespace testing_support
