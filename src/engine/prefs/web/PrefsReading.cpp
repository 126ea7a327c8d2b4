#include "engine/prefs/PrefsReading.h"

namespace engine {

// No threads in the page: the file is read when it is taken.
std::launch PrefsReading::Policy() { return std::launch::deferred; }

}  // namespace engine
