#pragma once

#include <limits>
#include <memory>

#include "engine/core/Component.h"  // Event needs Component complete
#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

namespace engine {

// One animation playing, or queued to play, on a track of an AnimationState. The state shares
// ownership with whoever keeps the pointer it returned, so an entry stays valid while its own
// handlers run even if they clear the track. Handlers should not hold the entry's own shared
// pointer (that would keep it alive forever); they receive it as their argument.
//
// A handler detaches itself with the handle Subscribe gave it:
//   handle = entry->Complete.Subscribe(this, &Situation::OnCompleteAnimationDefault);
//   ... inside it: entry->Complete.Unsubscribe(handle);
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int trackIndex, bool loop)
      : animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

  // Raised after the state has advanced: once when a non-looping entry reaches its end, at the
  // end of every cycle of a looping one.
  Event<TrackEntry*> Complete;

  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return trackIndex_; }
  bool loop() const { return loop_; }
  // Seconds since the entry started playing.
  double trackTime() const { return trackTime_; }
  // Where in the animation it is: wrapped into the cycle when looping, held at the end when not.
  double AnimationTime() const;
  // For a queued entry: the previous entry's time at which this one takes over.
  double delay() const { return delay_; }
  double mixDuration() const { return mixDuration_; }
  double mixTime() const { return mixTime_; }
  // How far the cross-fade into this entry has come, 0 to 1.
  float MixAlpha() const;
  int completedCycles() const { return completions_; }
  // The entry fading out under this one, and the one queued after it.
  TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
  TrackEntry* next() const { return next_.get(); }

 private:
  friend class AnimationState;

  const Animation* animation_;
  int trackIndex_;
  bool loop_;
  double trackTime_ = 0;
  double delay_ = 0;
  double mixTime_ = 0;
  double mixDuration_ = 0;
  // Its own time at which a successor's cross-fade ends and it stops completing cycles.
  double stopTime_ = std::numeric_limits<double>::infinity();
  int completions_ = 0;
  bool silenced_ = false;  // replaced, cleared or dropped from the queue: raises nothing more
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine
