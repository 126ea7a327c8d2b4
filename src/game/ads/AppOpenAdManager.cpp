/*
 * Keeps one app-open advert loaded and shows it on request. LoadAOA asks for the unit of the
 * current tier, and OnAdLoaded either moves on to the next tier or keeps the advert, showing the
 * first one at once if allowed. ShowAdIfAvailable checks pacing and age before it shows the
 * advert. The handlers subscribed there drop the advert once it is closed or fails to present,
 * then start the next load.
 */
#include "game/ads/AppOpenAdManager.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "game/ads/AdPlacement.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/GameAnalytics.h"

namespace game {

AppOpenAdManager& AppOpenAdManager::Instance() {
  // Built on first use: the tiers and pacing settings are read then and stay fixed until
  // ResetForRun drops the instance.
  if (!instance) instance.reset(new AppOpenAdManager(AdsSettings::Get()));
  return *instance;
}

AppOpenAdManager::AppOpenAdManager(const AdsSettings& settings)
    : ID_TIER_1(settings.ID_TIER_1), ID_TIER_2(settings.ID_TIER_2), ID_TIER_3(settings.ID_TIER_3), pacing(settings.pacing) {}

void AppOpenAdManager::ResetForRun() {
  instance.reset();
  ConfigOpenApp = true;
  ConfigResumeApp = true;
  ResumeFromAds = false;
}

bool AppOpenAdManager::IsAdAvailable() const {
  if (!ad) return false;
  // Ticks of 3600 seconds make count() fractional hours: 90 minutes gives 1.5. An age of exactly
  // kAdLifetimeHours already counts as expired.
  const std::chrono::duration<double, std::ratio<3600>> age = engine::Clock::UtcNow() - loadTime;
  return age.count() < kAdLifetimeHours;
}

void AppOpenAdManager::LoadAd() { LoadAOA(); }

void AppOpenAdManager::LoadAOA() {
  const std::string& adUnitId = tierIndex == 2 ? ID_TIER_2 : tierIndex == 3 ? ID_TIER_3 : ID_TIER_1;
  engine::Debug::Log("Start request Open App Ads Tier " + std::to_string(tierIndex));
  const sdk::AdRequest request;
  sdk::AppOpenAd::Load(adUnitId, sdk::ScreenOrientation::Portrait, request,
                       [this](std::shared_ptr<sdk::AppOpenAd> loaded, std::optional<sdk::LoadAdError> error) {
                         OnAdLoaded(std::move(loaded), std::move(error));
                       });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> loaded, std::optional<sdk::LoadAdError> error) {
  if (error) {
    engine::Debug::Log("Failed to load the ad. (reason: " + error->GetMessage() + "), tier " + std::to_string(tierIndex));
    // Failures at tiers 1 and 2 ask at tiers 2 and 3 at once. A failure at tier 3 makes the index
    // 4, which resets it to 1 and ends the chain without a retry.
    ++tierIndex;
    if (tierIndex > 3) {
      tierIndex = 1;
      return;
    }
    LoadAOA();
    return;
  }
  ad = std::move(loaded);
  // The flag speaks for the advert held. Left true from the previous one, it would make
  // SubscribeHandlers skip this advert, and its closing would go unnoticed.
  adHandlersSubscribed = false;
  tierIndex = 1;
  loadTime = engine::Clock::UtcNow();
  // A first-open show the pacing turns down is not made later: the advert waits for a resume.
  if (!showFirstOpen && ConfigOpenApp) {
    // ShowAdIfAvailable asks AllowsAppOpen as well, so a recently closed full-screen advert can
    // still stop this show.
    if (pacing.AllowsFirstOpen()) ShowAdIfAvailable(AdPlacement::kFirstOpen);
    showFirstOpen = true;
  }
}

void AppOpenAdManager::ShowAdIfAvailable(const char* placement) {
  // Pacing comes before the age check, so a refused request leaves even an expired advert in place
  // until a later one is allowed.
  if (isShowingAd || !pacing.AllowsAppOpen()) return;
  if (ad && !IsAdAvailable()) {
    // Kept any longer, an expired advert would end resume adverts for the rest of the run:
    // nothing else asks for a new one while it is held.
    ad = nullptr;
    tierIndex = 1;
    LoadAOA();
    return;
  }
  if (!ad) return;
  // Stored before Show because HandleAdDidRecordImpression reports it.
  shownPlacement = placement;
  SubscribeHandlers();
  ad->Show();
}

// Once per advert: a handler subscribed twice would run twice for every event of the advert.
void AppOpenAdManager::SubscribeHandlers() {
  if (adHandlersSubscribed) return;
  adHandlersSubscribed = true;
  ad->onAdDidDismissFullScreenContent.Subscribe([this](const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args) {
    HandleAdDidDismissFullScreenContent(sender, args);
  });
  ad->onAdFailedToPresentFullScreenContent.Subscribe([this](const sdk::AppOpenAd& sender, const sdk::AdErrorEventArgs& args) {
    HandleAdFailedToPresentFullScreenContent(sender, args);
  });
  ad->onAdDidPresentFullScreenContent.Subscribe([this](const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args) {
    HandleAdDidPresentFullScreenContent(sender, args);
  });
  ad->onAdDidRecordImpression.Subscribe([this](const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args) {
    HandleAdDidRecordImpression(sender, args);
  });
  ad->onPaidEvent.Subscribe([this](const sdk::AppOpenAd& sender, const sdk::AdValueEventArgs& args) { HandlePaidEvent(sender, args); });
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent(const sdk::AppOpenAd&, const sdk::AdEventArgs&) {
  engine::Debug::Log("Closed app open ad");
  pacing.FullScreenClosed();
  ad = nullptr;
  isShowingAd = false;
  LoadAOA();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const sdk::AppOpenAd&, const sdk::AdErrorEventArgs& args) {
  engine::Debug::Log("Failed to present the ad (reason: " + args.error.GetMessage() + ")");
  ad = nullptr;
  LoadAOA();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent(const sdk::AppOpenAd&, const sdk::AdEventArgs&) {
  engine::Debug::Log("Displayed app open ad");
  // Further show requests return at once until the dismissal handler clears this.
  isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression(const sdk::AppOpenAd&, const sdk::AdEventArgs&) {
  engine::Debug::Log("Recorded ad impression");
  GameAnalytics::AdImpression(GameAnalytics::kAppOpen, shownPlacement);
}

void AppOpenAdManager::HandlePaidEvent(const sdk::AppOpenAd&, const sdk::AdValueEventArgs& args) {
  engine::Debug::Log("Received paid event. (currency: " + args.adValue.currencyCode + ", value: " +
                     std::to_string(args.adValue.value));
}

}  // namespace game
