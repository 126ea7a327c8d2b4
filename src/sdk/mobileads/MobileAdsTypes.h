#pragma once

#include <string>

#include "sdk/standin/AdErrorCode.h"

namespace sdk {

// A request for an advert. The game only ever builds the default one.
struct AdRequest {};

// Why a mobile-ads advert did not load or show: a code and a readable message.
class AdError {
 public:
  explicit AdError(AdErrorCode code) : code_(code) {}
  int GetCode() const { return static_cast<int>(code_); }
  std::string GetMessage() const { return AdErrors::Message(code_); }
  AdErrorCode code() const { return code_; }

 private:
  AdErrorCode code_;
};

class LoadAdError : public AdError {
 public:
  using AdError::AdError;
};

// What an advert earned: a currency code and the value in millionths of that currency.
struct AdValue {
  std::string currencyCode;
  long long value = 0;
};

// What a rewarded advert pays.
struct EarnedReward {
  std::string type;
  double amount = 0;
};

struct InitializationStatus {};

enum class ScreenOrientation { Portrait, Landscape };
enum class AdPosition { Bottom };

struct AdSize {
  int width = 0;
  int height = 0;
  // The standard phone banner, in density-independent pixels.
  static constexpr AdSize Banner() { return {320, 50}; }
};

// The arguments of the adverts' events; every handler also receives the advert that raised it.
struct AdEventArgs {};
struct AdErrorEventArgs {
  AdError error;
};
struct AdFailedToLoadEventArgs {
  LoadAdError loadAdError;
};
struct AdValueEventArgs {
  AdValue adValue;
};

}  // namespace sdk
