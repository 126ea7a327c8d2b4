#pragma once

#include <set>
#include <string>

#include "sdk/mediation/MediationEvents.h"

namespace sdk {

// One full-screen format of the ad-mediation SDK: loads per ad unit, one ready advert per unit,
// and the show on the shared full-screen screen. A rewarded format pays its reward once the
// advert has played its length.
class FullScreenFormat {
 public:
  using RewardEvent = engine::Event<const std::string&, const AdReward&, const AdInfo&>;

  FullScreenFormat(std::string format, FullScreenEvents& events, RewardEvent* reward = nullptr);

  // Every request ends in one loaded or load-failed event.
  void Load(const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const;
  // Shows the unit's ready advert, or reports display failed (not ready, another advert on
  // screen, or a display failure of the settings). Either way the ready advert is used up.
  void Show(const std::string& adUnitId);

 private:
  AdInfo InfoFor(const std::string& adUnitId) const;
  void FailDisplay(const std::string& adUnitId, AdErrorCode code);

  std::string format_;
  FullScreenEvents& events_;
  RewardEvent* reward_;
  std::set<std::string> ready_;
};

}  // namespace sdk
