#pragma once

#include <optional>

#include "game/ads/AdPacingSettings.h"

namespace game {

// The publisher's pacing of full-screen adverts (AdPacingSettings), as the drivers ask it.
//
// Its clock is the run's real time (Time::realtimeSinceStartup): an advert on screen holds the
// game's own time, and what a player feels as "another advert already" is real time. Every
// full-screen advert that closes counts, whatever its kind and driver: interstitials, rewarded
// adverts and rewarded interstitials of both drivers, and app-open adverts. One that failed to
// display was never seen, and does not count.
//
// A request the pacing turns down is skipped whole, with one line saying so: it shows nothing,
// asks for no load and leaves the load chains as they are, so that turning a request down
// costs nothing and the advert held stays ready for the next request allowed.
class AdPacing {
 public:
  explicit AdPacing(AdPacingSettings settings);

  // The game starts; `savedProgress` tells whether anything of an earlier run is saved. A run
  // with nothing saved is the first run of a fresh install.
  void NoteStart(bool savedProgress);
  // A full-screen advert has closed: the windows of the minimum seconds start now.
  void FullScreenClosed();

  bool AllowsInterstitial() const;
  // The show of the first app-open advert loaded in a run.
  bool AllowsFirstOpen() const;
  bool AllowsAppOpen() const;

 private:
  bool SinceLastClose(float seconds) const;

  AdPacingSettings settings;
  std::optional<double> lastClosedAt;  // the run's real time
  bool firstRunOfInstall = false;
};

}  // namespace game
