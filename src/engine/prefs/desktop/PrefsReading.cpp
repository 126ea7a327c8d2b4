/*
 * Picks std::launch::async, so the preference read runs on another thread.
 */
#include "engine/prefs/PrefsReading.h"

namespace engine {

std::launch PrefsReading::Policy() { return std::launch::async; }

}  // namespace engine
