/*
 * Turns each call into one SDK event, reading level and situation at the moment of the call, so
 * report before moving the level on.
 */
#include "game/ads/GameAnalytics.h"

#include <cmath>

#include "game/play/LevelManager.h"
#include "sdk/analytics/Analytics.h"

namespace game {

namespace {

// With no LevelManager the level is sent as 0, so the event still goes out.
int Level() { return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0; }
int Situation() { return LevelManager::Instance ? LevelManager::Instance->situationNumber : 0; }

}  // namespace

void GameAnalytics::LevelStart() { sdk::Analytics::LogEvent("level_start", {{"level", Level()}}); }

void GameAnalytics::LevelComplete(double seconds) {
  // Rounds to one decimal: 12.34 gives 123.4, then 123, and is sent as 12.3.
  sdk::Analytics::LogEvent("level_complete", {{"level", Level()}, {"seconds", std::round(seconds * 10) / 10}});
}

void GameAnalytics::LevelFail() { sdk::Analytics::LogEvent("level_fail", {{"level", Level()}, {"situation", Situation()}}); }

void GameAnalytics::Continue() { sdk::Analytics::LogEvent("continue", {{"level", Level()}, {"situation", Situation()}}); }

void GameAnalytics::Replay() { sdk::Analytics::LogEvent("replay", {{"level", Level()}}); }

void GameAnalytics::AdImpression(const char* format, const std::string& placement) {
  sdk::Analytics::LogEvent("ad_impression", {{"format", format}, {"placement", placement}});
}

}  // namespace game
