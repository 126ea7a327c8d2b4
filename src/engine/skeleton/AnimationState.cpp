#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

// Room for the completions of a busy frame, so the first cycle to end allocates nothing.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { pending_.reserve(16); }

const Animation* AnimationState::FindAnimation(const std::string& name, int track) const {
  const std::string skeleton = "Skeleton \"" + data_->name + "\": ";
  if (track < 0) {
    Debug::LogError(skeleton + "no track " + std::to_string(track) + " for animation \"" + name + "\"");
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) Debug::LogError(skeleton + "no animation \"" + name + "\"");
  return animation;
}

std::shared_ptr<TrackEntry>& AnimationState::TrackSlot(int track) {
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
  return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const Animation* animation = FindAnimation(name, track);
  return animation ? Start(track, *animation, loop) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::Start(int track, const Animation& animation, bool loop) {
  auto entry = std::make_shared<TrackEntry>(animation, track, loop);
  std::shared_ptr<TrackEntry>& slot = TrackSlot(track);
  if (slot) {
    Silence(*slot);
    entry->mixDuration_ = data_->MixDuration(slot->animation(), animation);
    entry->mixingFrom_ = std::move(slot);
  }
  slot = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const Animation* animation = FindAnimation(name, track);
  if (!animation) return nullptr;
  TrackEntry* last = TrackSlot(track).get();
  if (!last) return Start(track, *animation, loop);
  while (last->next_) last = last->next_.get();

  auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
  entry->mixDuration_ = data_->MixDuration(last->animation(), *animation);
  double start = delay;
  if (delay <= 0) {
    const double duration = last->animation().duration;
    const double cycleEnd = last->loop_ ? (last->completions_ + 1) * duration : duration;
    start = cycleEnd - entry->mixDuration_ + delay;
  }
  // Inside the handler of a completion, "now" for that entry is the moment the cycle ended.
  const double now = last == raisingEntry_ ? raisingMoment_ : last->trackTime_;
  entry->delay_ = std::max(start, now);
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track];
}

void AnimationState::ClearTracks() {
  for (auto& slot : tracks_) {
    if (slot) Silence(*slot);
    slot = nullptr;
  }
}

// The entry, everything fading out under it and everything queued after it; the queue is dropped.
void AnimationState::Silence(TrackEntry& entry) {
  for (TrackEntry* e = &entry; e; e = e->mixingFrom_.get()) e->silenced_ = true;
  for (TrackEntry* e = entry.next_.get(); e; e = e->next_.get()) e->silenced_ = true;
  entry.next_ = nullptr;
}

void AnimationState::Update(double delta) {
  for (auto& slot : tracks_) AdvanceTrack(slot, delta);
  // Handlers may queue entries that take over at once; let them, and raise what that brings.
  while (!pending_.empty()) {
    RaiseCompletions();
    for (auto& slot : tracks_) AdvanceTrack(slot, 0);
  }
}

void AnimationState::AdvanceTrack(std::shared_ptr<TrackEntry>& slot, double delta) {
  if (!slot) return;
  for (TrackEntry* e = slot.get(); e; e = e->mixingFrom_.get()) {
    e->trackTime_ += delta;
    e->mixTime_ += delta;
  }
  CollectChain(slot->mixingFrom_, delta);
  for (;;) {
    TrackEntry& current = *slot;
    std::shared_ptr<TrackEntry> next = current.next_;
    if (!next || current.trackTime_ < next->delay_ - kClockTolerance) break;
    current.stopTime_ = next->delay_ + next->mixDuration_;
    Collect(slot, delta);
    next->trackTime_ = next->mixTime_ = std::max(0.0, current.trackTime_ - next->delay_);
    current.next_ = nullptr;
    next->mixingFrom_ = std::move(slot);
    slot = std::move(next);
  }
  Collect(slot, delta);
  DropFinishedMixes(*slot);
}

// Oldest first, so completions of one track are raised in the order they happened.
void AnimationState::CollectChain(const std::shared_ptr<TrackEntry>& entry, double delta) {
  if (!entry) return;
  CollectChain(entry->mixingFrom_, delta);
  Collect(entry, delta);
}

void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, double delta) {
  TrackEntry& e = *entry;
  if (e.silenced_) return;
  const double duration = e.animation().duration;
  const double reached = std::min(e.trackTime_, e.stopTime_) + kClockTolerance;
  if (!e.loop_) {
    if (e.completions_ == 0 && duration <= reached) {
      e.completions_ = 1;
      pending_.push_back({entry, duration});
    }
    return;
  }
  if (duration <= 0) {
    // A looping entry with nothing to play completes once per update, not endlessly.
    if (delta > 0 && e.trackTime_ <= e.stopTime_ + kClockTolerance) {
      ++e.completions_;
      pending_.push_back({entry, e.trackTime_});
    }
    return;
  }
  while ((e.completions_ + 1) * duration <= reached) {
    ++e.completions_;
    pending_.push_back({entry, e.completions_ * duration});
  }
}

// Within a microsecond of the mix's end counts as the end, as for every clock. The entry let go
// has reached its stop by then, so it completes the cycle it was finishing first.
void AnimationState::DropFinishedMixes(TrackEntry& entry) {
  for (TrackEntry* e = &entry; e->mixingFrom_; e = e->mixingFrom_.get()) {
    if (e->mixTime_ < e->mixDuration_ - kClockTolerance) continue;
    const std::shared_ptr<TrackEntry>& finished = e->mixingFrom_;
    if (std::isfinite(finished->stopTime_)) finished->trackTime_ = std::max(finished->trackTime_, finished->stopTime_);
    Collect(finished, 0);
    e->mixingFrom_ = nullptr;
    return;
  }
}

void AnimationState::RaiseCompletions() {
  // Handlers never add completions (only advancing does), so the list is stable while raising.
  for (const Completion& completion : pending_) {
    TrackEntry* entry = completion.entry.get();
    if (entry->silenced_) continue;
    raisingEntry_ = entry;
    raisingMoment_ = completion.moment;
    entry->Complete.Invoke(entry);
  }
  raisingEntry_ = nullptr;
  pending_.clear();
}

namespace {

Color LerpColor(const Color& from, const Color& to, float alpha) {
  return {from.r + (to.r - from.r) * alpha, from.g + (to.g - from.g) * alpha, from.b + (to.b - from.b) * alpha,
          from.a + (to.a - from.a) * alpha};
}

}  // namespace

void AnimationState::Apply(Skeleton& skeleton) {
  if (std::none_of(tracks_.begin(), tracks_.end(), [](const auto& slot) { return slot != nullptr; })) return;
  pose_.bones.assign(data_->setupPoses().begin(), data_->setupPoses().end());
  pose_.colors.assign(data_->setupColors().begin(), data_->setupColors().end());
  for (const auto& slot : tracks_) {
    if (!slot) continue;
    below_.CopyFrom(pose_);
    PoseTrack(*slot);
    PoseAttachments(*slot, skeleton);
  }
  std::vector<Bone>& bones = skeleton.bones();
  for (size_t i = 0; i < bones.size(); ++i) bones[i].local = pose_.bones[i];
  std::vector<Slot>& slots = skeleton.slots();
  for (size_t i = 0; i < slots.size(); ++i) slots[i].color = pose_.colors[i];
}

// The oldest entry of the fade poses over what lower tracks left; each newer one blends from that
// towards its own pose over the same base, so bones and colours it does not key fade back to the
// base.
void AnimationState::PoseTrack(const TrackEntry& entry) {
  const std::vector<BonePose>& setup = data_->setupPoses();
  const float time = static_cast<float>(entry.AnimationTime());
  if (!entry.mixingFrom_) {
    entry.animation().PoseBones(time, setup, pose_.bones);
    entry.animation().PoseColors(time, pose_.colors);
    return;
  }
  PoseTrack(*entry.mixingFrom_);
  scratch_.CopyFrom(below_);
  entry.animation().PoseBones(time, setup, scratch_.bones);
  entry.animation().PoseColors(time, scratch_.colors);
  const float alpha = entry.MixAlpha();
  for (size_t i = 0; i < pose_.bones.size(); ++i) pose_.bones[i] = BonePose::Lerp(pose_.bones[i], scratch_.bones[i], alpha);
  for (size_t i = 0; i < pose_.colors.size(); ++i) pose_.colors[i] = LerpColor(pose_.colors[i], scratch_.colors[i], alpha);
}

// Attachments switch with the newest entry alone: a half-shown attachment has no meaning.
void AnimationState::PoseAttachments(const TrackEntry& entry, Skeleton& skeleton) {
  const float time = static_cast<float>(entry.AnimationTime());
  for (const AttachmentTimeline& timeline : entry.animation().attachmentTimelines) {
    Slot& slot = skeleton.slots()[timeline.slot];
    const int name = Animation::AttachmentAt(timeline, time);
    if (slot.attachmentName != name) skeleton.SetAttachment(slot, name);
  }
}

}  // namespace engine
