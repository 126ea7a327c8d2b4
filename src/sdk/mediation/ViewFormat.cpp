/*
 * Tracks for each ad unit whether its view is loaded and whether the game wants it shown, and lets
 * Refresh derive visibility and the impression payment from the two. Create must come before Load,
 * as it makes the strip that Refresh works on. Colour, show and hide on an unknown unit do
 * nothing.
 */
#include "sdk/mediation/ViewFormat.h"

#include "sdk/standin/AdServer.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

ViewFormat::ViewFormat(std::string format, ViewEvents& events, BannerStrip::Size size, std::string objectName)
    : format_(std::move(format)), events_(events), size_(size), objectName_(std::move(objectName)) {}

void ViewFormat::Create(const std::string& adUnitId) {
  if (units_.contains(adUnitId)) return;
  auto onClicked = [this, adUnitId] {
    PlatformWork::NextFrame([this, adUnitId] { events_.clicked.Invoke(adUnitId, InfoFor(adUnitId)); });
  };
  units_[adUnitId].strip = std::make_unique<BannerStrip>(objectName_, size_, onClicked);
}

void ViewFormat::Load(const std::string& adUnitId) {
  AdServer::Request(format_, [this, adUnitId](std::optional<AdErrorCode> error) {
    // A failed load leaves the unit's flags alone, so a creative loaded earlier stays on screen.
    if (error) {
      events_.loadFailed.Invoke(adUnitId, ErrorInfo::Of(*error));
      return;
    }
    Unit& unit = units_[adUnitId];
    unit.loaded = true;
    unit.impressionPaid = false;
    // The flags are set before the event, so a handler can already show or hide the view; Refresh
    // then settles on its choice.
    events_.loaded.Invoke(adUnitId, InfoFor(adUnitId));
    Refresh(adUnitId);
  });
}

void ViewFormat::SetBackgroundColor(const std::string& adUnitId, engine::Color color) {
  if (auto found = units_.find(adUnitId); found != units_.end()) found->second.strip->SetBackground(color);
}

void ViewFormat::Show(const std::string& adUnitId) {
  if (auto found = units_.find(adUnitId); found != units_.end()) {
    found->second.wanted = true;
    Refresh(adUnitId);
  }
}

void ViewFormat::Hide(const std::string& adUnitId) {
  if (auto found = units_.find(adUnitId); found != units_.end()) {
    found->second.wanted = false;
    Refresh(adUnitId);
  }
}

bool ViewFormat::IsVisible(const std::string& adUnitId) const {
  const auto found = units_.find(adUnitId);
  return found != units_.end() && found->second.strip->visible();
}

void ViewFormat::Refresh(const std::string& adUnitId) {
  Unit& unit = units_.at(adUnitId);
  const bool visible = unit.loaded && unit.wanted;
  unit.strip->SetVisible(visible);
  // Pays on the first showing of each load: show, hide and show again raise one revenue event, and
  // a second load followed by Refresh while wanted raises another.
  if (!visible || unit.impressionPaid) return;
  unit.impressionPaid = true;
  PlatformWork::NextFrame([this, adUnitId] { events_.revenuePaid.Invoke(adUnitId, InfoFor(adUnitId)); });
}

}  // namespace sdk
