#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "sdk/mediation/MediationEvents.h"
#include "sdk/standin/BannerStrip.h"

namespace sdk {

// The banner or the MRec of the ad-mediation SDK: one view per ad unit at the bottom centre,
// which loads itself once created and shows while it is loaded and asked to be shown.
class ViewFormat {
 public:
  ViewFormat(std::string format, ViewEvents& events, BannerStrip::Size size, std::string objectName);

  // Makes the unit's view; a unit made before stays as it is. Show, hide and colour apply from now.
  void Create(const std::string& adUnitId);
  // Loads the unit's view; one loaded or load-failed event follows.
  void Load(const std::string& adUnitId);
  void SetBackgroundColor(const std::string& adUnitId, engine::Color color);
  void Show(const std::string& adUnitId);
  void Hide(const std::string& adUnitId);
  bool IsVisible(const std::string& adUnitId) const;

 private:
  struct Unit {
    std::unique_ptr<BannerStrip> strip;
    bool loaded = false;
    bool wanted = false;
    bool impressionPaid = false;  // once per loaded creative
  };
  AdInfo InfoFor(const std::string& adUnitId) const { return {adUnitId, format_}; }
  void Refresh(const std::string& adUnitId);

  std::string format_;
  ViewEvents& events_;
  BannerStrip::Size size_;
  std::string objectName_;
  std::map<std::string, Unit> units_;
};

}  // namespace sdk
