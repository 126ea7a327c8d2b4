/*
 * Runs the game's adverts through the mediation SDK. Start asks for the SDK's start-up, and the
 * event that answers it subscribes the interstitial and rewarded handlers and loads the first
 * advert of each. From then on the events keep both formats stocked: a failed load is retried
 * after a growing wait, and an advert dismissed or not displayed leads to another load. The banner
 * stays outside this cycle and is prepared by the first ShowBanner. ShowInterstitialAd and
 * ShowRewardAd raise AppOpenAdManager::ResumeFromAds, which the dismissed and display-failed
 * handlers lower again.
 */
#include "game/ads/MaxSDKAds.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/GameAnalytics.h"
#include "game/play/GameplayController.h"
#include "sdk/mediation/AdMediation.h"

namespace game {

using engine::Debug;
using sdk::AdMediation;

// --- start-up ---

MaxSDKAds::MaxSDKAds()
    : interstitialLoads(*this, [this] { AdMediation::LoadInterstitial(InterstitialAdUnitId); }),
      rewardedLoads(*this, [this] { AdMediation::LoadRewardedAd(RewardedAdUnitId); }),
      rewardedInterstitialLoads(*this,
                                [this] { AdMediation::LoadRewardedInterstitialAd(RewardedInterstitialAdUnitId); }) {
  // The load lambdas above read these ids only when they run, so the ids must be in place before
  // any chain loads.
  const AdsSettings settings = AdsSettings::Get();
  MaxSdkKey = settings.MaxSdkKey;
  InterstitialAdUnitId = settings.InterstitialAdUnitId;
  RewardedAdUnitId = settings.RewardedAdUnitId;
  RewardedInterstitialAdUnitId = settings.RewardedInterstitialAdUnitId;
  BannerAdUnitId = settings.BannerAdUnitId;
  MRecAdUnitId = settings.MRecAdUnitId;
}

void MaxSDKAds::Start() {
  // Subscribed before InitializeSdk, so the start-up event cannot be missed: the interstitial and
  // rewarded handlers are subscribed from that event alone.
  AdMediation::Events().sdkInitialized.Subscribe(this, &MaxSDKAds::OnSdkInitialized);
  AdMediation::SetSdkKey(MaxSdkKey);
  AdMediation::InitializeSdk();
}

void MaxSDKAds::OnSdkInitialized(const sdk::SdkConfiguration&) {
  Debug::Log("MAX SDK Initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

// Seconds to wait: 2 to the power of the attempt, which stops growing at the cap. With a cap of 3,
// attempts 1, 2, 3 and 4 give 2, 4, 8 and 8. Attempts count from 1, as the failure handlers raise
// their counter before they call this.
double MaxSDKAds::BackOff(int attempt, int cap) { return std::pow(2.0, std::min(cap, attempt)); }

// The wait after an interstitial was dismissed or failed to display; failed loads use BackOff
// alone. It is 0 when there is no AdsManager.
double MaxSDKAds::ReloadDelay() const { return AdsManager::Instance ? AdsManager::Instance->timeLoadIntersAd : 0; }

// Any state but NotReachable counts as online. The offline case logs its own line, so a caller
// need not.
bool MaxSDKAds::HasInternet() {
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
  Debug::Log("Error. Check internet connection!");
  return false;
}

// Empty hooks for WaitBiddingReward: its wait begins, its wait is over, and no advert came in
// time.
void MaxSDKAds::UILoadingAds() {}
void MaxSDKAds::UILoadingAdsComplete() {}
void MaxSDKAds::UINotAvailableLoadedAds() {}

// --- banner and MRec ---

void MaxSDKAds::ShowBanner() {
  // Prepared on the first call only: preparing again would subscribe the handlers again, and
  // every later banner event would log once for each Gameplay scene played so far.
  if (!bannerPrepared) {
    InitializeBannerAds();
    bannerPrepared = true;
  }
  AdMediation::ShowBanner(BannerAdUnitId);
}

void MaxSDKAds::InitializeBannerAds() {
  auto& banner = AdMediation::Events().banner;
  banner.loaded.Subscribe(this, &MaxSDKAds::OnBannerAdLoadedEvent);
  banner.loadFailed.Subscribe(this, &MaxSDKAds::OnBannerAdFailedEvent);
  banner.clicked.Subscribe(this, &MaxSDKAds::OnBannerAdClickedEvent);
  banner.revenuePaid.Subscribe(this, &MaxSDKAds::OnBannerAdRevenuePaidEvent);
  // Created after the subscriptions, so that a load result following the creation finds its
  // handlers.
  AdMediation::CreateBanner(BannerAdUnitId, sdk::BannerPosition::BottomCenter);
  // The area around the creative stays see-through.
  AdMediation::SetBannerBackgroundColor(BannerAdUnitId, engine::Color::Clear());
}

void MaxSDKAds::ToggleBannerVisibility() {
  if (isBannerShowing)
    AdMediation::HideBanner(BannerAdUnitId);
  else
    AdMediation::ShowBanner(BannerAdUnitId);
  isBannerShowing = !isBannerShowing;
}

// Must run at most once: a second call would subscribe the handlers again, and each MRec event
// would be logged twice.
void MaxSDKAds::InitializeMRecAds() {
  auto& mrec = AdMediation::Events().mrec;
  mrec.loaded.Subscribe(this, &MaxSDKAds::OnMRecAdLoadedEvent);
  mrec.loadFailed.Subscribe(this, &MaxSDKAds::OnMRecAdFailedEvent);
  mrec.clicked.Subscribe(this, &MaxSDKAds::OnMRecAdClickedEvent);
  mrec.revenuePaid.Subscribe(this, &MaxSDKAds::OnMRecAdRevenuePaidEvent);
  AdMediation::CreateMRec(MRecAdUnitId, sdk::BannerPosition::BottomCenter);
}

// Expects InitializeMRecAds to have created the MRec. The flag is this class's own record of what
// is on screen; the SDK is not asked.
void MaxSDKAds::ToggleMRecVisibility() {
  if (isMRecShowing)
    AdMediation::HideMRec(MRecAdUnitId);
  else
    AdMediation::ShowMRec(MRecAdUnitId);
  isMRecShowing = !isMRecShowing;
}

void MaxSDKAds::OnBannerAdLoadedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("Banner ad loaded"); }
// The banner has no load chain, so this class plans no retry; the failure is only logged.
void MaxSDKAds::OnBannerAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  Debug::Log("Banner ad failed to load with error code: " + errorInfo.CodeName());
}
void MaxSDKAds::OnBannerAdClickedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("Banner ad clicked"); }
// Revenue is paid for each impression: the one moment the player is known to have seen the
// advert, for every format of this driver.
void MaxSDKAds::OnBannerAdRevenuePaidEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Banner ad revenue paid");
  // The placement is fixed, as ShowBanner takes none from its caller.
  GameAnalytics::AdImpression(GameAnalytics::kBanner, AdPlacement::kGameplay);
}

void MaxSDKAds::OnMRecAdLoadedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("MRec ad loaded"); }
void MaxSDKAds::OnMRecAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  Debug::Log("MRec ad failed to load with error code: " + errorInfo.CodeName());
}
void MaxSDKAds::OnMRecAdClickedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("MRec ad clicked"); }
// Sends no ad_impression: GameAnalytics has no format name for an MRec.
void MaxSDKAds::OnMRecAdRevenuePaidEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("MRec ad revenue paid"); }

// --- interstitials ---

void MaxSDKAds::InitializeInterstitialAds() {
  auto& interstitial = AdMediation::Events().interstitial;
  interstitial.loaded.Subscribe(this, &MaxSDKAds::OnInterstitialLoadedEvent);
  interstitial.loadFailed.Subscribe(this, &MaxSDKAds::OnInterstitialFailedEvent);
  interstitial.displayFailed.Subscribe(this, &MaxSDKAds::InterstitialFailedToDisplayEvent);
  interstitial.hidden.Subscribe(this, &MaxSDKAds::OnInterstitialDismissedEvent);
  interstitial.revenuePaid.Subscribe(this, &MaxSDKAds::OnInterstitialRevenuePaidEvent);
  // Comes last, so that the answer finds its handlers. If neither loaded nor loadFailed were
  // heard, the chain would count this load as under way for good, and later calls would only join
  // it.
  LoadInterstitial();
}

// Joins the load or retry under way, if there is one.
void MaxSDKAds::LoadInterstitial() { interstitialLoads.Load(); }

// Never waits: with nothing ready it only asks for a load (joining the one under way), and that
// load shows nothing by itself. A request the pacing turns down does not even do that.
void MaxSDKAds::ShowInterstitialAd(const char* placement) {
  if (!AppOpenAdManager::Instance().Pacing().AllowsInterstitial()) return;
  if (!AdMediation::IsInterstitialReady(InterstitialAdUnitId)) {
    LoadInterstitial();
    return;
  }
  // Kept for OnInterstitialRevenuePaidEvent, which reports it. Set before the show, so that the
  // event cannot read the placement of the advert before.
  interstitialPlacement = placement;
  // Raised before the show, not after it: should the SDK report a display failure during the call,
  // the handler lowers the flag, and raising it afterwards would leave it up with no event to
  // come.
  AppOpenAdManager::ResumeFromAds = true;
  AdMediation::ShowInterstitial(InterstitialAdUnitId);
}

void MaxSDKAds::OnInterstitialLoadedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Interstitial loaded");
  interstitialLoads.Answered();
  // One success clears the count, so the next failure waits 2 seconds again, however many came
  // before.
  interstitialRetryAttempt = 0;
}

void MaxSDKAds::OnInterstitialFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  // The finished load is closed first, because the chain holds one load or retry at a time and the
  // retry set below has to count as a new one.
  interstitialLoads.Answered();
  ++interstitialRetryAttempt;
  const double retryDelay = BackOff(interstitialRetryAttempt, kInterstitialBackOffCap);
  Debug::Log("Interstitial failed to load with error code: " + errorInfo.CodeName());
  // Only the back-off counts here; unlike in GoogleAdmob, the reload delay is not a lower limit.
  interstitialLoads.LoadAfter(static_cast<float>(retryDelay));
}

// The advert never came on screen, so nothing will dismiss it: the suppression of app-open
// adverts ends here, or resume adverts would stay off for the rest of the run.
void MaxSDKAds::InterstitialFailedToDisplayEvent(const std::string&, const sdk::ErrorInfo& errorInfo, const sdk::AdInfo&) {
  Debug::Log("Interstitial failed to display with error code: " + errorInfo.CodeName());
  // The retry counter stays as it is, since this advert did load. No close is reported to the
  // pacing either, as nothing was on screen.
  interstitialLoads.LoadAfter(ReloadDelay());
  AppOpenAdManager::ResumeFromAds = false;
}

void MaxSDKAds::OnInterstitialDismissedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Interstitial dismissed");
  // The same pacing decides in ShowInterstitialAd whether the next interstitial may show, so it
  // has to hear of each one that closes.
  AppOpenAdManager::Instance().Pacing().FullScreenClosed();
  interstitialLoads.LoadAfter(ReloadDelay());
  AppOpenAdManager::ResumeFromAds = false;
}

void MaxSDKAds::OnInterstitialRevenuePaidEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Interstitial revenue paid");
  GameAnalytics::AdImpression(GameAnalytics::kInterstitial, interstitialPlacement);
}

// --- rewarded adverts ---

void MaxSDKAds::InitializeRewardedAds() {
  auto& rewarded = AdMediation::Events().rewarded;
  rewarded.loaded.Subscribe(this, &MaxSDKAds::OnRewardedAdLoadedEvent);
  rewarded.loadFailed.Subscribe(this, &MaxSDKAds::OnRewardedAdFailedEvent);
  rewarded.displayFailed.Subscribe(this, &MaxSDKAds::OnRewardedAdFailedToDisplayEvent);
  rewarded.displayed.Subscribe(this, &MaxSDKAds::OnRewardedAdDisplayedEvent);
  rewarded.clicked.Subscribe(this, &MaxSDKAds::OnRewardedAdClickedEvent);
  rewarded.hidden.Subscribe(this, &MaxSDKAds::OnRewardedAdDismissedEvent);
  rewarded.receivedReward.Subscribe(this, &MaxSDKAds::OnRewardedAdReceivedRewardEvent);
  rewarded.revenuePaid.Subscribe(this, &MaxSDKAds::OnRewardedAdRevenuePaidEvent);
  // After the subscriptions, for the same reason as in InitializeInterstitialAds.
  LoadRewardedAd();
}

// While a failed load waits for its retry, a call joins that retry and does not cut the back-off
// short.
void MaxSDKAds::LoadRewardedAd() { rewardedLoads.Load(); }

// With nothing ready the tap does nothing at all: no load, no line.
bool MaxSDKAds::IsRewardAdReady() const { return AdMediation::IsRewardedAdReady(RewardedAdUnitId); }

void MaxSDKAds::ShowRewardAd() {
  if (!IsRewardAdReady()) return;
  // Raised only once an advert is known to be ready: without a show, no dismissed or
  // display-failed event would come to lower it.
  AppOpenAdManager::ResumeFromAds = true;
  AdMediation::ShowRewardedAd(RewardedAdUnitId);
}

// Waits up to kBiddingWait seconds, counted in physics steps of one frame each, for a rewarded
// advert to become ready.
engine::Routine MaxSDKAds::WaitBiddingReward() {
  UILoadingAds();
  // Offline, the wait is given up at once, without a look at whether an advert is already loaded.
  if (!HasInternet()) {
    UILoadingAdsComplete();
    co_return;
  }
  float remaining = kBiddingWait;
  do {
    // Each frame takes off one fixed step, whatever time it really took. With a step of 0.02, a
    // wait of 5 would last about 250 frames, which at 60 frames a second is some 4.2 real seconds.
    remaining -= static_cast<float>(engine::Time::fixedDeltaTime);
    // The frame is given up before the test, so even an advert ready from the start is shown one
    // frame later.
    co_await engine::NextFrame();
    if (AdMediation::IsRewardedAdReady(RewardedAdUnitId)) {
      UILoadingAdsComplete();
      AdMediation::ShowRewardedAd(RewardedAdUnitId);
      break;
    }
  } while (remaining > 0);
  if (remaining > 0) co_return;
  const bool ready = AdMediation::IsRewardedAdReady(RewardedAdUnitId);
  UILoadingAdsComplete();
  if (ready)
    AdMediation::ShowRewardedAd(RewardedAdUnitId);
  else
    UINotAvailableLoadedAds();
}

void MaxSDKAds::OnRewardedAdLoadedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded ad loaded");
  rewardedLoads.Answered();
  rewardedRetryAttempt = 0;
}

void MaxSDKAds::OnRewardedAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  rewardedLoads.Answered();
  ++rewardedRetryAttempt;
  // Rewarded loads have a cap of their own. Were it 6, attempts 5, 6 and 7 would wait 32, 64 and
  // 64 seconds.
  const double retryDelay = BackOff(rewardedRetryAttempt, kRewardedBackOffCap);
  Debug::Log("Rewarded ad failed to load with error code: " + errorInfo.CodeName());
  rewardedLoads.LoadAfter(retryDelay);
}

// As for interstitials: an advert that never came on screen ends the suppression itself.
void MaxSDKAds::OnRewardedAdFailedToDisplayEvent(const std::string&, const sdk::ErrorInfo& errorInfo, const sdk::AdInfo&) {
  Debug::Log("Rewarded ad failed to display with error code: " + errorInfo.CodeName());
  // Asks at once, where an interstitial would first wait for ReloadDelay.
  LoadRewardedAd();
  AppOpenAdManager::ResumeFromAds = false;
}

void MaxSDKAds::OnRewardedAdDisplayedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("Rewarded ad displayed"); }

void MaxSDKAds::OnRewardedAdClickedEvent(const std::string&, const sdk::AdInfo&) { Debug::Log("Rewarded ad clicked"); }

void MaxSDKAds::OnRewardedAdDismissedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded ad dismissed");
  // The pacing is shared between the formats, so closing a rewarded advert can also hold back the
  // next interstitial.
  AppOpenAdManager::Instance().Pacing().FullScreenClosed();
  LoadRewardedAd();
  AppOpenAdManager::ResumeFromAds = false;
}

// The reward alone grants the continue; its label and amount do not matter.
void MaxSDKAds::OnRewardedAdReceivedRewardEvent(const std::string&, const sdk::AdReward&, const sdk::AdInfo&) {
  Debug::Log("Rewarded ad received reward");
  // The dismissed handler grants nothing, so an advert closed without this event does not continue
  // the situation. With no GameplayController the reward is dropped.
  if (GameplayController::Instance) GameplayController::Instance->ReceivedReward();
}

void MaxSDKAds::OnRewardedAdRevenuePaidEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded ad revenue paid");
  // Rewarded adverts are reported under one fixed placement, so ShowRewardAd has none to remember.
  GameAnalytics::AdImpression(GameAnalytics::kRewarded, AdPlacement::kContinue);
}

// --- rewarded interstitials: a format the game carries but never starts ---

void MaxSDKAds::InitializeRewardedInterstitialAds() {
  // Like the other Initialize methods, this adds the handlers anew on each call, so it must run at
  // most once.
  auto& events = AdMediation::Events().rewardedInterstitial;
  events.loaded.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdLoadedEvent);
  events.loadFailed.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdFailedEvent);
  events.displayFailed.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdFailedToDisplayEvent);
  events.displayed.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdDisplayedEvent);
  events.clicked.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdClickedEvent);
  events.hidden.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdDismissedEvent);
  events.receivedReward.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdReceivedRewardEvent);
  events.revenuePaid.Subscribe(this, &MaxSDKAds::OnRewardedInterstitialAdRevenuePaidEvent);
  LoadRewardedInterstitialAd();
}

void MaxSDKAds::LoadRewardedInterstitialAd() { rewardedInterstitialLoads.Load(); }

// With nothing ready it asks for no load; new loads come from the initialization and the event
// handlers.
void MaxSDKAds::ShowRewardedInterstitialAd() {
  if (AdMediation::IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId))
    AdMediation::ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
  else
    Debug::Log("Ad not ready");
}

void MaxSDKAds::OnRewardedInterstitialAdLoadedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad loaded");
  rewardedInterstitialLoads.Answered();
  rewardedInterstitialRetryAttempt = 0;
}

void MaxSDKAds::OnRewardedInterstitialAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  rewardedInterstitialLoads.Answered();
  // The counter belongs to this format although the cap is the rewarded one, so failures here do
  // not lengthen the waits of rewarded adverts.
  ++rewardedInterstitialRetryAttempt;
  const double retryDelay = BackOff(rewardedInterstitialRetryAttempt, kRewardedBackOffCap);
  Debug::Log("Rewarded interstitial ad failed to load with error code: " + errorInfo.CodeName());
  rewardedInterstitialLoads.LoadAfter(retryDelay);
}

void MaxSDKAds::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&, const sdk::ErrorInfo& errorInfo,
                                                             const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad failed to display with error code: " + errorInfo.CodeName());
  // A replacement is requested at once. The pacing is not told, as no advert was on screen to
  // close.
  LoadRewardedInterstitialAd();
}

void MaxSDKAds::OnRewardedInterstitialAdDisplayedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad displayed");
}

void MaxSDKAds::OnRewardedInterstitialAdClickedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad clicked");
}

void MaxSDKAds::OnRewardedInterstitialAdDismissedEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad dismissed");
  // This format counts for the shared pacing as the other full-screen adverts do.
  AppOpenAdManager::Instance().Pacing().FullScreenClosed();
  LoadRewardedInterstitialAd();
}

void MaxSDKAds::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const sdk::AdReward&, const sdk::AdInfo&) {
  // A reward of this format is only logged; the continue is granted by
  // OnRewardedAdReceivedRewardEvent.
  Debug::Log("Rewarded interstitial ad received reward");
}

void MaxSDKAds::OnRewardedInterstitialAdRevenuePaidEvent(const std::string&, const sdk::AdInfo&) {
  Debug::Log("Rewarded interstitial ad revenue paid");
}

}  // namespace game
