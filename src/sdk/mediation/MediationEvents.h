#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/mediation/MediationTypes.h"

namespace sdk {

// Events of a banner or MRec. Every handler receives the ad unit id first.
struct ViewEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const ErrorInfo&> loadFailed;
  engine::Event<const std::string&, const AdInfo&> clicked;
  engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

// Events of a full-screen format (interstitial).
struct FullScreenEvents {
  engine::Event<const std::string&, const AdInfo&> loaded;
  engine::Event<const std::string&, const ErrorInfo&> loadFailed;
  engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> displayFailed;
  engine::Event<const std::string&, const AdInfo&> displayed;
  engine::Event<const std::string&, const AdInfo&> clicked;
  engine::Event<const std::string&, const AdInfo&> hidden;
  engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

// A full-screen format that pays a reward (rewarded, rewarded interstitial).
struct RewardedEvents : FullScreenEvents {
  engine::Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
};

// Every event of the ad-mediation SDK.
struct MediationEvents {
  engine::Event<const SdkConfiguration&> sdkInitialized;
  ViewEvents banner;
  ViewEvents mrec;
  FullScreenEvents interstitial;
  RewardedEvents rewarded;
  RewardedEvents rewardedInterstitial;
};

}  // namespace sdk
