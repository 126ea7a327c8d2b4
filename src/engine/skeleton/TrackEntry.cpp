/*
 * Derives an entry's place in its animation and its cross-fade weight from the stored times.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

double TrackEntry::AnimationTime() const {
  const double duration = animation_->duration;
  if (duration <= 0) return 0;
  return loop_ ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration);
}

// With mixTime_ 0.05 and mixDuration_ 0.2 the weight is 0.25.
float TrackEntry::MixAlpha() const {
  if (!mixingFrom_ || mixDuration_ <= 0) return 1;
  return static_cast<float>(std::min(1.0, mixTime_ / mixDuration_));
}

}  // namespace engine
