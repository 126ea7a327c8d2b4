#pragma once

#include <string>

#include "sdk/standin/AdErrorCode.h"

namespace sdk {

// What the ad-mediation SDK tells the game about an advert.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;             // "interstitial", "rewarded", "banner", ...
  std::string networkName = "House";  // every advert of the stand-in is a house advert
  double revenue = 0;               // a house advert earns nothing
};

// Why a load or a show failed: a code and the SDK's name for it, and a readable message.
struct ErrorInfo {
  AdErrorCode code = AdErrorCode::InternalError;
  std::string message;

  std::string CodeName() const { return AdErrors::Name(code); }
  static ErrorInfo Of(AdErrorCode code) { return {code, AdErrors::Message(code)}; }
};

// What a rewarded advert pays once it has been watched.
struct AdReward {
  std::string label;
  int amount = 0;
};

// Handed to the initialised event.
struct SdkConfiguration {
  bool isSuccessfullyInitialized = false;
};

// Where a banner or MRec sits on the screen.
enum class BannerPosition { BottomCenter };

}  // namespace sdk
