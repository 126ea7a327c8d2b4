#include "engine/audio/AudioPlatform.h"

namespace engine {

// The device sounds as soon as it is open.
void AudioPlatform::Opened() {}

}  // namespace engine
