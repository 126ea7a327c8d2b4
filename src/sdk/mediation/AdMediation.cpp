/*
 * Forwards the game's static calls to one shared state that holds the events, the key and an
 * object per advert format. Loads pass through WhenStarted, which runs them at once or keeps them
 * until the start-up completes; shows, hides and readiness tests go straight to the format. The
 * formats report through the events of that same state, so subscriptions last only until Reset.
 */
#include "sdk/mediation/AdMediation.h"

#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

// Built on first use and held by pointer, so that Reset can swap in a whole new state.
std::unique_ptr<AdMediation::State>& AdMediation::state() {
  static std::unique_ptr<State> state = std::make_unique<State>();
  return state;
}

MediationEvents& AdMediation::Events() { return s().events; }

void AdMediation::SetSdkKey(const std::string& sdkKey) { s().sdkKey = sdkKey; }

void AdMediation::InitializeSdk() {
  // A call after the start-up has completed waits no latency, but its event still goes through
  // PlatformWork.
  const double latency = s().initialized ? 0 : SdkSettings::Current().For("").latency;
  PlatformWork::After(latency, [] {
    State& now = s();
    // Set before the waiting requests run, so a request made by one of them runs at once instead
    // of joining the list. The requests also go out before the event, so its handlers find the
    // earlier loads already under way.
    now.initialized = true;
    auto waiting = std::move(now.waitingForStart);
    now.waitingForStart.clear();
    for (auto& request : waiting) request();
    // Success means only that a key is set by now; it may arrive after InitializeSdk, while the
    // latency runs.
    now.events.sdkInitialized.Invoke(SdkConfiguration{!now.sdkKey.empty()});
  });
}

bool AdMediation::IsInitialized() { return s().initialized; }

void AdMediation::WhenStarted(std::function<void()> request) {
  if (s().initialized)
    request();
  else
    s().waitingForStart.push_back(std::move(request));
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
  // The view exists before the start-up completes, so colour, show and hide take effect on it
  // meanwhile; only the load waits.
  s().banner.Create(adUnitId);
  WhenStarted([adUnitId] { s().banner.Load(adUnitId); });
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  s().banner.SetBackgroundColor(adUnitId, color);
}

void AdMediation::ShowBanner(const std::string& adUnitId) { s().banner.Show(adUnitId); }

void AdMediation::HideBanner(const std::string& adUnitId) { s().banner.Hide(adUnitId); }

bool AdMediation::IsBannerVisible(const std::string& adUnitId) { return s().banner.IsVisible(adUnitId); }

void AdMediation::CreateMRec(const std::string& adUnitId, BannerPosition) {
  s().mrec.Create(adUnitId);
  WhenStarted([adUnitId] { s().mrec.Load(adUnitId); });
}

void AdMediation::ShowMRec(const std::string& adUnitId) { s().mrec.Show(adUnitId); }

void AdMediation::HideMRec(const std::string& adUnitId) { s().mrec.Hide(adUnitId); }

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
  WhenStarted([adUnitId] { s().interstitial.Load(adUnitId); });
}

bool AdMediation::IsInterstitialReady(const std::string& adUnitId) { return s().interstitial.IsReady(adUnitId); }

void AdMediation::ShowInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
  s().interstitial.Show(adUnitId);
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
  WhenStarted([adUnitId] { s().rewarded.Load(adUnitId); });
}

bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) { return s().rewarded.IsReady(adUnitId); }

void AdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string&, const std::string&) {
  s().rewarded.Show(adUnitId);
}

void AdMediation::LoadRewardedInterstitialAd(const std::string& adUnitId) {
  WhenStarted([adUnitId] { s().rewardedInterstitial.Load(adUnitId); });
}

bool AdMediation::IsRewardedInterstitialAdReady(const std::string& adUnitId) {
  return s().rewardedInterstitial.IsReady(adUnitId);
}

void AdMediation::ShowRewardedInterstitialAd(const std::string& adUnitId, const std::string&, const std::string&) {
  s().rewardedInterstitial.Show(adUnitId);
}

void AdMediation::Reset() { state() = std::make_unique<State>(); }

}  // namespace sdk
