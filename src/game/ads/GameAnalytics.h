#pragma once

#include <string>

namespace game {

// The game's own analytics events: the way through a level, and every advert the player saw.
// Each call sends one event at the moment it names; the level and situation are those of the
// level being played.
//
//   level_start     {level}              Play starts situation 1 (again after a replay)
//   level_complete  {level, seconds}     the level-complete panel opens; seconds of game time
//                                        since level_start, to 0.1 s (adverts and pauses, which
//                                        hold the game, do not count)
//   level_fail      {level, situation}   a wrong item
//   continue        {level, situation}   a rewarded advert's reward continues the situation
//   replay          {level}              the level starts again from situation 1
//   ad_impression   {format, placement}  an advert was seen: when its SDK reports the
//                                        impression (an advert not ready, or that failed to
//                                        display, sends none)
class GameAnalytics {
 public:
  // The formats of ad_impression.
  static constexpr const char* kBanner = "banner";
  static constexpr const char* kInterstitial = "interstitial";
  static constexpr const char* kRewarded = "rewarded";
  static constexpr const char* kAppOpen = "appopen";

  static void LevelStart();
  static void LevelComplete(double seconds);
  static void LevelFail();
  static void Continue();
  static void Replay();
  // `placement`: one of AdPlacement's names.
  static void AdImpression(const char* format, const std::string& placement);
};

}  // namespace game
