#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The ads facade: the one door through which play asks for adverts. Every caller tests
// `Instance` first and goes on without an advert when no facade is registered.
class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Instance;

  void Awake() override;

  // Asks for a full-screen advert between two moments of play. Play never waits for it: when
  // none is ready the request only starts loading one.
  virtual void ShowInterstitialAd();
  // The banner along the screen's edge, asked for at the start of every Gameplay scene.
  virtual void ShowBanner();
  // Shows a rewarded advert when one is ready, else does nothing; a granted reward comes back
  // as GameplayController::ReceivedReward.
  virtual void ShowRewardAd();
};

}  // namespace game
