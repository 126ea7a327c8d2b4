#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "game/ads/AdPacing.h"
#include "sdk/mobileads/AppOpenAd.h"

namespace game {

struct AdsSettings;

// App-open adverts: loaded from three ad unit tiers tried in order, shown once as soon as the
// first one of a run has loaded and then whenever the app comes back from the background, and
// only within 4 hours of loading. The one instance is made on first use and never destroyed.
// It also keeps the pacing of every full-screen advert, which both drivers share.
class AppOpenAdManager {
 public:
  static AppOpenAdManager& Instance();

  // Switches of the first-open show and of resume adverts.
  static inline bool ConfigOpenApp = true;
  static inline bool ConfigResumeApp = true;
  // Raised while one of the game's own interstitial or rewarded adverts is up, so that
  // returning from it is not taken for a return to the app.
  static inline bool ResumeFromAds = false;

  void LoadAd();
  void LoadAOA();
  // `placement` (an AdPlacement) names the moment, for the advert's impression.
  void ShowAdIfAvailable(const char* placement);
  AdPacing& Pacing() { return pacing; }

  // A fresh instance and switches for the next run (tests).
  static void ResetForRun();

 private:
  // How long a loaded advert may wait to be shown.
  static constexpr double kAdLifetimeHours = 4.0;

  explicit AppOpenAdManager(const AdsSettings& settings);
  bool IsAdAvailable() const;
  void OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> loaded, std::optional<sdk::LoadAdError> error);
  void SubscribeHandlers();

  void HandleAdDidDismissFullScreenContent(const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args);
  void HandleAdFailedToPresentFullScreenContent(const sdk::AppOpenAd& sender, const sdk::AdErrorEventArgs& args);
  void HandleAdDidPresentFullScreenContent(const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args);
  void HandleAdDidRecordImpression(const sdk::AppOpenAd& sender, const sdk::AdEventArgs& args);
  void HandlePaidEvent(const sdk::AppOpenAd& sender, const sdk::AdValueEventArgs& args);

  std::string ID_TIER_1;
  std::string ID_TIER_2;
  std::string ID_TIER_3;
  static inline std::unique_ptr<AppOpenAdManager> instance;
  std::shared_ptr<sdk::AppOpenAd> ad;
  engine::Clock::TimePoint loadTime;
  bool isShowingAd = false;
  bool showFirstOpen = false;
  int tierIndex = 1;
  bool adHandlersSubscribed = false;  // on the advert now held
  AdPacing pacing;
  std::string shownPlacement;  // where the advert last shown was asked for
};

}  // namespace game
