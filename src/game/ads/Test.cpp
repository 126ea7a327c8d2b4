/*
 * Hands two component callbacks straight to the analytics SDK, keeping no state.
 */
#include "game/ads/Test.h"

#include "sdk/analytics/Analytics.h"

namespace game {

void Test::TestLogFireBase() { sdk::Analytics::LogEvent("Click_Test"); }

void Test::OnDestroy() { sdk::Analytics::LogEvent(sdk::Analytics::EventLevelEnd); }

}  // namespace game
