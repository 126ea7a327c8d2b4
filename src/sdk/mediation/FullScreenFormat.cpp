/*
 * Keeps the set of ad units with a ready advert: a successful load adds the unit and Show takes it
 * out. Show then hands the shared screen a set of callbacks that turn what happens there into this
 * format's events. Failures to display are reported through FailDisplay.
 */
#include "sdk/mediation/FullScreenFormat.h"

#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

namespace {
// A house advert's reward: the game decides what it buys.
const AdReward kReward{"Continue", 1};
}  // namespace

FullScreenFormat::FullScreenFormat(std::string format, FullScreenEvents& events, RewardEvent* reward)
    : format_(std::move(format)), events_(events), reward_(reward) {}

AdInfo FullScreenFormat::InfoFor(const std::string& adUnitId) const { return {adUnitId, format_}; }

void FullScreenFormat::Load(const std::string& adUnitId) {
  AdServer::Request(format_, [this, adUnitId](std::optional<AdErrorCode> error) {
    if (error) {
      events_.loadFailed.Invoke(adUnitId, ErrorInfo::Of(*error));
      return;
    }
    // Entered before the event, so a handler may show the advert straight away. Two loads of one
    // unit still leave a single ready advert.
    ready_.insert(adUnitId);
    events_.loaded.Invoke(adUnitId, InfoFor(adUnitId));
  });
}

bool FullScreenFormat::IsReady(const std::string& adUnitId) const { return ready_.contains(adUnitId); }

void FullScreenFormat::Show(const std::string& adUnitId) {
  // erase returns 0 for a unit that is not ready. Removing it first means the failures below use
  // the advert up too, and the unit needs a new load.
  if (!ready_.erase(adUnitId)) return FailDisplay(adUnitId, AdErrorCode::NotReady);
  if (AdServer::DisplayFails(format_)) return FailDisplay(adUnitId, AdErrorCode::DisplayFailed);
  const AdInfo info = InfoFor(adUnitId);
  FullScreenShow show;
  show.format = format_;
  show.rewarded = reward_ != nullptr;
  show.onDisplayed = [this, adUnitId, info] {
    events_.displayed.Invoke(adUnitId, info);
    events_.revenuePaid.Invoke(adUnitId, info);
  };
  show.onReward = [this, adUnitId, info] {
    // Null for a format that pays no reward, such as the interstitial.
    if (reward_) reward_->Invoke(adUnitId, kReward, info);
  };
  show.onClicked = [this, adUnitId, info] { events_.clicked.Invoke(adUnitId, info); };
  show.onClosed = [this, adUnitId, info] { events_.hidden.Invoke(adUnitId, info); };
  if (!FullScreenAds::Present(std::move(show))) FailDisplay(adUnitId, AdErrorCode::AlreadyShowing);
}

void FullScreenFormat::FailDisplay(const std::string& adUnitId, AdErrorCode code) {
  // Put off a frame so that Show has returned before a handler runs.
  PlatformWork::NextFrame([this, adUnitId, code] {
    events_.displayFailed.Invoke(adUnitId, ErrorInfo::Of(code), InfoFor(adUnitId));
  });
}

}  // namespace sdk
