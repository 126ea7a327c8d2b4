#pragma once

namespace game {

// Where in the game an advert was asked for, as its impression reports it: one name for each
// place that asks.
struct AdPlacement {
  static constexpr const char* kGameplay = "gameplay";      // the banner of every Gameplay scene
  static constexpr const char* kWin = "win";                // the level is won, before its panel
  static constexpr const char* kReplay = "replay";          // the replay button of the end popup
  static constexpr const char* kMidLevel = "mid_level";     // halfway through a three-part level
  static constexpr const char* kFailFirst = "fail_first";   // a failure in the first situation
  static constexpr const char* kCountdown = "countdown";    // the end popup's countdown ran out
  static constexpr const char* kContinue = "continue";      // the rewarded continue
  static constexpr const char* kFirstOpen = "first_open";   // the app-open advert of a start
  static constexpr const char* kResume = "resume";          // the app-open advert of a return
};

}  // namespace game
