#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/BonePose.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

// Plays animations of one skeleton data on numbered tracks (higher tracks layer over lower ones,
// touching only the bones they key). Each track has a current entry, the entries fading out under
// it and a queue. Timing rules the game's story relies on:
// - Complete fires once when a non-looping entry reaches its end, at the end of every cycle of a
//   looping one, on the update in which its time gets there.
// - A queued entry with delay <= 0 takes over when the entry before it ends its current cycle
//   (its end, if not looping), less the mix duration, plus the delay; with delay > 0 it takes over
//   when the entry before it has played that many seconds. Never earlier than when it was queued:
//   queued from the Complete handler of a finished entry, it takes over at the moment that entry
//   finished, which is at once.
// - The time by which an update overshoots a takeover carries into the new entry, so a chain of
//   entries keeps exact time however long the frame. The entry taken over fades out over the mix
//   and still completes the cycle it was in.
// - SetAnimation replaces the current entry at once and drops its queue; the replaced entry fades
//   out over the mix and raises nothing more. ClearTracks empties every track; nothing cleared
//   raises anything more.
// - Events are collected while the tracks advance and raised afterwards, so handlers may set,
//   queue, clear and unsubscribe freely.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }

  // Null, with an error line naming the skeleton and the animation, if the data has no such
  // animation; the track is then left as it was.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues after the last entry of the track; on an empty track it starts at once.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTracks();

  // Advances every track by `delta` seconds, then raises the completions that happened.
  void Update(double delta);
  // Poses the skeleton's bones and slot colours (from the setup pose up) and its attachments;
  // with every track empty it leaves the skeleton as it is.
  void Apply(Skeleton& skeleton);

 private:
  struct Completion {
    std::shared_ptr<TrackEntry> entry;
    double moment;  // the entry's own time at which the cycle ended
  };

  const Animation* FindAnimation(const std::string& name, int track) const;
  std::shared_ptr<TrackEntry>& TrackSlot(int track);
  std::shared_ptr<TrackEntry> Start(int track, const Animation& animation, bool loop);
  void AdvanceTrack(std::shared_ptr<TrackEntry>& slot, double delta);
  void CollectChain(const std::shared_ptr<TrackEntry>& entry, double delta);
  void Collect(const std::shared_ptr<TrackEntry>& entry, double delta);
  void DropFinishedMixes(TrackEntry& entry);
  static void Silence(TrackEntry& entry);
  void RaiseCompletions();
  void PoseTrack(const TrackEntry& entry);
  static void PoseAttachments(const TrackEntry& entry, Skeleton& skeleton);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Completion> pending_;
  const TrackEntry* raisingEntry_ = nullptr;
  double raisingMoment_ = 0;
  // Bone poses and slot colours being built. Kept between updates so posing allocates nothing
  // after the first frame.
  struct Pose {
    std::vector<BonePose> bones;
    std::vector<Color> colors;
    void CopyFrom(const Pose& other) {
      bones.assign(other.bones.begin(), other.bones.end());
      colors.assign(other.colors.begin(), other.colors.end());
    }
  };
  Pose pose_, below_, scratch_;
};

}  // namespace engine
