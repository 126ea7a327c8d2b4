/*
 * Runs a banner, an interstitial and a rewarded advert, each through its own load chain. The
 * constructor gives each chain a request function, which makes a new advert object, subscribes the
 * handlers and starts the load; the loaded or failed handler then tells the chain that the request
 * was answered. After a failure or a close the interstitial schedules its next load itself, while
 * the banner and the rewarded advert wait for the next call that shows them. Closed interstitials
 * and rewarded adverts are also reported to the pacing held by AppOpenAdManager.
 */
#include "game/ads/GoogleAdmob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/play/GameplayController.h"
#include "sdk/mobileads/MobileAds.h"

namespace game {

using engine::Debug;

// The lambdas read the ad unit ids when they run, not when they are built. The ids are filled in
// the body below, so no chain may load before the constructor has ended.
GoogleAdmob::GoogleAdmob()
    : bannerLoads(*this, [this] { RequestBanner(); }),
      interstitialLoads(*this, [this] { RequestInterstitial(); }),
      rewardedLoads(*this, [this] { rewardAD = CreateAndLoadRewardedAd(reward_id); }) {
  const AdsSettings settings = AdsSettings::Get();
  APP_ID = settings.APP_ID;
  banner_id = settings.banner_id;
  inter_id = settings.inter_id;
  reward_id = settings.reward_id;
}

// Requests go out at once; the SDK's start-up is not waited for.
void GoogleAdmob::Start() {
  sdk::MobileAds::Initialize([](const sdk::InitializationStatus&) {});
  interstitialLoads.Load();
  rewardedLoads.Load();
}

// Without an AdsManager the delay is 0: a reload after a close is then not held back, but one
// after a failure still waits for its back-off.
double GoogleAdmob::ReloadDelay() const { return AdsManager::Instance ? AdsManager::Instance->timeLoadIntersAd : 0; }

// --- banner ---

// A new banner view, unless the last one is still loading.
void GoogleAdmob::ShowBanner() { bannerLoads.Load(); }

void GoogleAdmob::RequestBanner() {
  bannerAD = sdk::BannerView::Create(banner_id, sdk::AdSize::Banner(), sdk::AdPosition::Bottom);
  bannerAD->onAdLoaded.Subscribe(this, &GoogleAdmob::HandleOnAdLoaded);
  bannerAD->onAdFailedToLoad.Subscribe(this, &GoogleAdmob::HandleOnAdFailedToLoad);
  bannerAD->onAdOpening.Subscribe(this, &GoogleAdmob::HandleOnAdOpened);
  bannerAD->onAdClosed.Subscribe(this, &GoogleAdmob::HandleOnAdClosed);
  // Comes after the subscriptions, so that the answer finds its handlers. Without one the chain
  // would count this load as under way for good, and later ShowBanner calls would only join it.
  bannerAD->LoadAd(sdk::AdRequest{});
}

void GoogleAdmob::HandleOnAdLoaded(const sdk::BannerView&, const sdk::AdEventArgs&) { bannerLoads.Answered(); }
void GoogleAdmob::HandleOnAdFailedToLoad(const sdk::BannerView&, const sdk::AdFailedToLoadEventArgs&) {
  bannerLoads.Answered();
}
void GoogleAdmob::HandleOnAdOpened(const sdk::BannerView&, const sdk::AdEventArgs&) {}
void GoogleAdmob::HandleOnAdClosed(const sdk::BannerView&, const sdk::AdEventArgs&) {}
void GoogleAdmob::HandleOnAdLeavingApplication(const sdk::BannerView&, const sdk::AdEventArgs&) {}

// --- interstitial ---

// Each request makes a new interstitial; the one before is dropped.
void GoogleAdmob::RequestInterstitial() {
  interstitial = sdk::InterstitialAd::Create(inter_id);
  interstitial->onAdLoaded.Subscribe(this, &GoogleAdmob::HandleOnIntersAdLoaded);
  interstitial->onAdFailedToLoad.Subscribe(this, &GoogleAdmob::HandleOnIntersAdFailedToLoad);
  interstitial->onAdOpening.Subscribe(this, &GoogleAdmob::HandleOnIntersAdOpened);
  interstitial->onAdClosed.Subscribe(this, &GoogleAdmob::HandleOnIntersAdClosed);
  interstitial->LoadAd(sdk::AdRequest{});
}

// Paced as the mediation driver's interstitials are: a request turned down asks for nothing.
void GoogleAdmob::ShowIntersAds() {
  if (!AppOpenAdManager::Instance().Pacing().AllowsInterstitial()) return;
  // There is no interstitial before the first request, hence the null test. With none loaded the
  // call only asks for a load; that load shows nothing when it completes.
  if (interstitial && interstitial->IsLoaded())
    interstitial->Show();
  else
    interstitialLoads.Load();
}

void GoogleAdmob::HandleOnIntersAdLoaded(const sdk::InterstitialAd&, const sdk::AdEventArgs&) {
  interstitialLoads.Answered();
  // The next failure starts again from the shortest wait.
  interstitialRetryAttempt = 0;
}

void GoogleAdmob::HandleOnIntersAdFailedToLoad(const sdk::InterstitialAd&, const sdk::AdFailedToLoadEventArgs&) {
  interstitialLoads.Answered();
  ++interstitialRetryAttempt;
  // The counter has just been raised, so the first failure gives 2 to the power of 1. With a
  // reload delay of 5 seconds the waits are 5, 5, 8 and then 8 again, as the larger of the two
  // counts.
  const double backOff = std::pow(2.0, std::min(kInterstitialBackOffCap, interstitialRetryAttempt));
  interstitialLoads.LoadAfter(std::max(ReloadDelay(), backOff));
}

void GoogleAdmob::HandleOnIntersAdOpened(const sdk::InterstitialAd&, const sdk::AdEventArgs&) {}

void GoogleAdmob::HandleOnIntersAdClosed(const sdk::InterstitialAd&, const sdk::AdEventArgs&) {
  AppOpenAdManager::Instance().Pacing().FullScreenClosed();
  interstitialLoads.LoadAfter(ReloadDelay());
}

// --- rewarded ---

std::shared_ptr<sdk::RewardedAd> GoogleAdmob::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  auto rewarded = sdk::RewardedAd::Create(adUnitId);
  rewarded->onAdLoaded.Subscribe(this, &GoogleAdmob::HandleRewardedAdLoaded);
  rewarded->onUserEarnedReward.Subscribe(this, &GoogleAdmob::HandleUserEarnedReward);
  rewarded->onAdClosed.Subscribe(this, &GoogleAdmob::HandleRewardedAdClosed);
  rewarded->onAdFailedToLoad.Subscribe(this, &GoogleAdmob::EndRewardedLoad);
  // If the SDK answers inside this call, the handlers run before the caller has stored the new
  // advert in rewardAD, so the load handlers must not use that field.
  rewarded->LoadAd(sdk::AdRequest{});
  return rewarded;
}

// Asks for a new advert (or joins the load under way) and tests that one, which has not loaded
// yet when loads take time.
void GoogleAdmob::ShowAdsReward() {
  rewardedLoads.Load();
  if (rewardAD->IsLoaded()) rewardAD->Show();
}

void GoogleAdmob::HandleRewardedAdLoaded(const sdk::RewardedAd&, const sdk::AdEventArgs&) {
  rewardedLoads.Answered();
  Debug::Log("HandleRewardedAdLoaded event received");
}

// Silent: a failed rewarded load leaves no trace; it only lets the next show ask again.
void GoogleAdmob::EndRewardedLoad(const sdk::RewardedAd&, const sdk::AdFailedToLoadEventArgs&) {
  rewardedLoads.Answered();
}

void GoogleAdmob::HandleUserEarnedReward(const sdk::RewardedAd&, const sdk::EarnedReward&) {
  // The reward's kind and amount are ignored, and without a GameplayController nothing is granted.
  if (GameplayController::Instance) GameplayController::Instance->ReceivedReward();
}

void GoogleAdmob::HandleRewardedAdClosed(const sdk::RewardedAd&, const sdk::AdEventArgs&) {
  Debug::Log("HandleRewardedAdClosed event received");
  // Reported whether or not a reward was earned, so an advert closed early counts for the pacing
  // too.
  AppOpenAdManager::Instance().Pacing().FullScreenClosed();
}

void GoogleAdmob::HandleRewardedAdFailedToLoad(const sdk::RewardedAd&, const sdk::AdFailedToLoadEventArgs& args) {
  Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + args.loadAdError.GetMessage());
}

void GoogleAdmob::HandleRewardedAdOpening(const sdk::RewardedAd&, const sdk::AdEventArgs&) {
  Debug::Log("HandleRewardedAdOpening event received");
}

void GoogleAdmob::HandleRewardedAdFailedToShow(const sdk::RewardedAd&, const sdk::AdErrorEventArgs& args) {
  Debug::Log("HandleRewardedAdFailedToShow event received with message: " + args.error.GetMessage());
}

}  // namespace game
