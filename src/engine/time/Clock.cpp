/*
 * Formats a time point as a compact UTC stamp, in whole seconds and independent of the local time
 * zone.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {

std::string Clock::UtcStamp(TimePoint at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

}  // namespace engine
