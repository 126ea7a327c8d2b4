#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdPlacement.h"

namespace game {

class GoogleAdmob;
class MaxSDKAds;

// The ads facade: the one door through which play asks for adverts, on the persistent ads
// object beside its two drivers. Every request goes straight to the mediation driver. Every
// caller tests `Instance` first and goes on without an advert when no facade is registered.
class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Instance;

  // Whole seconds before an interstitial is loaded again after it was dismissed or failed to
  // display (both drivers read it).
  int timeLoadIntersAd = 0;

  void Awake() override;
  void Start() override;

  // The banner along the bottom of the screen, asked for at the start of every Gameplay scene.
  virtual void ShowBanner();
  // A full-screen advert between two moments of play. Play never waits for it: when none is
  // ready the request only asks for one to load, joining the load or retry under way.
  // `placement` (an AdPlacement) names the moment, for the advert's impression.
  virtual void ShowInterstitialAd(const char* placement);
  // Shows a rewarded advert when one is ready, else does nothing; a granted reward comes back
  // as GameplayController::ReceivedReward.
  virtual void ShowRewardAd();
  // Whether ShowRewardAd would show one now.
  virtual bool IsRewardAdReady() const;

 private:
  engine::Ref<GoogleAdmob> googleAds;  // kept, never called: every advert goes through mediation
  engine::Ref<MaxSDKAds> maxSdkAds;
};

}  // namespace game
