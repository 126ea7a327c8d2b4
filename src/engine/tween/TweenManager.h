#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenPool.h"

namespace engine {

// Owns every tween and advances them in the frame's tween step.
//
// Tweens live in pooled slots addressed by handles with a generation count, so finishing or
// killing a tween frees its slot for the next one and a frame's update allocates nothing.
class TweenManager {
 public:
  static TweenManager& Instance();

  // A tween of one property of `target` towards `end`. It reads its start at its first update.
  Tween StartValue(Component* target, TweenNode::Read read, TweenNode::Write write, Vector3 end, double duration);
  // A punch of the property by the punch vector; it ends where it started.
  Tween StartPunch(Component* target, TweenNode::Read read, TweenNode::Write write, const PunchCurve& curve,
                   double duration);
  Sequence StartSequence();
  void Append(const Sequence& sequence, const Tween& tween);

  // The live slot of a handle, or null once it has completed or been killed.
  TweenNode* Find(const Tween& handle);
  void Kill(const Tween& handle);
  void KillAll();

  // The frame's tween step: scaled tweens move by `delta`, unscaled ones by `unscaledDelta`.
  // Completion callbacks run here, as each tween completes.
  void Update(double delta, double unscaledDelta);

  // Tweens and sequences running on their own (not counting sequence children).
  size_t activeCount() const;

 private:
  struct Playhead {
    long pass;
    double position;  // within the pass, already turned round on a yoyo's backward passes
  };

  TweenManager();
  Tween Allocate();
  void Free(uint32_t index);
  uint32_t RootOf(uint32_t index) const;
  bool ChildTargetsAlive(const TweenNode& sequence) const;
  // Reads the start value: a tween's first update.
  void Start(TweenNode& node, Component& target);
  // Places a sequence's children on its timeline: its first update.
  void Layout(TweenNode& sequence);
  // A root's step: its clock moves on and its value, or its sequence's children, follow.
  void Advance(const Tween& id, TweenNode& node, double delta);
  // Each returns true if the root has played its last pass and is still there to complete.
  bool AdvanceTween(uint32_t index, TweenNode& node, double delta);
  bool AdvanceSequence(const Tween& id, TweenNode& sequence, double delta);
  // Moves a root's clock on; returns true if that played its last pass.
  static bool Elapse(TweenNode& node, double delta);
  // A finished root: freed, then its callback run.
  void Complete(uint32_t index);
  // Returns false if a callback killed the sequence on the way.
  bool MoveTimeline(const Tween& id, TweenNode& sequence, double position);
  // Puts a child at `local` seconds into it; returns true if that reached its end going forwards.
  bool PlaceChild(TweenNode& child, double local, bool forwards);
  bool RunChildCallback(const Tween& sequence, uint32_t child);
  // Writes the tween's value `elapsed` seconds into its passes.
  void Apply(TweenNode& node, Component& target, double elapsed, bool finished);
  // A value tween's value `position` seconds into its pass.
  static Vector3 ValueAt(const TweenNode& node, double position);
  static Playhead PlayheadAt(const TweenNode& node, double elapsed, bool finished);
  static double TimelineTime(const TweenNode& sequence, double position);

  TweenPool nodes_;
  std::vector<uint32_t> free_;  // kept at the pool's size, so freeing a slot never allocates
  std::vector<Tween> roots_;    // in the order they were started: the update order
  bool rootsStale_ = false;     // some of roots_ have ended or joined a sequence
};

}  // namespace engine
