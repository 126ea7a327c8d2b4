/*
 * Runs the tweens from a pool of nodes that handles address by index and generation. Update,
 * called in the frame's tween phase, advances the nodes without a parent; a sequence moves its own
 * children along its timeline. Each advance adds the frame step, turns elapsed time into a pass
 * and a position, and writes the resulting value to the target. Freed nodes go to a free list for
 * reuse, while their handles stay in roots_ until the sweep that ends Update. Callbacks may start
 * or kill tweens midway, so the code looks handles up again after running one.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FramePhases.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr uint32_t kNone = TweenNode::kNone;
using Kind = TweenNode::Kind;

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() {
  // The constructor runs on the first call of Instance, so the tween step joins the frame only
  // from then on.
  FramePhases::Add(FramePhase::Tweens, [this] { Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

Tween TweenManager::StartValue(Component* target, TweenNode::Read read, TweenNode::Write write, Vector3 end,
                               double duration) {
  const Tween id = Allocate();
  TweenNode& node = nodes_[id.index_];
  // The start value is not read here but in Start, on the first update, so changes made to the
  // target before then count.
  node.kind = Kind::Value;
  node.target = target;
  node.read = read;
  node.write = write;
  node.end = end;
  node.SetDuration(duration);
  return id;
}

Tween TweenManager::StartPunch(Component* target, TweenNode::Read read, TweenNode::Write write,
                               const PunchCurve& curve, double duration) {
  // The end value stays zero because a punch ignores it: Apply adds the curve's offset to the
  // start value.
  const Tween id = StartValue(target, read, write, {}, duration);
  TweenNode& node = nodes_[id.index_];
  node.kind = Kind::Punch;
  node.punch = curve;
  return id;
}

Sequence TweenManager::StartSequence() {
  const Tween id = Allocate();
  TweenNode& node = nodes_[id.index_];
  node.kind = Kind::Sequence;
  node.ease = Ease::Linear;
  return Sequence(id.index_, id.generation_);
}

void TweenManager::Append(const Sequence& sequence, const Tween& tween) {
  TweenNode* owner = Find(sequence);
  TweenNode* child = Find(tween);
  const char* refusal = nullptr;
  // The order of the checks matters: the later ones use pointers that the earlier ones have shown
  // to be non-null. A refused tween is left unchanged and goes on playing by itself.
  if (!owner || owner->kind != Kind::Sequence)
    refusal = "the sequence has already completed or been killed";
  else if (!child)
    refusal = "the tween has already completed or been killed";
  else if (owner->started)
    refusal = "a sequence cannot grow once it has started";
  else if (child->kind == Kind::Sequence)
    refusal = "a sequence cannot be appended to another";
  else if (child->parent != kNone || child->started)
    refusal = "the tween is already playing";
  if (refusal) {
    Debug::LogError(std::string("Sequence.Append: ") + refusal);
    return;
  }
  child->parent = sequence.index_;
  // The child's handle is still in roots_ from Allocate. Update skips it because it now has a
  // parent, and the next sweep drops it.
  rootsStale_ = true;
  // Children are linked both ways so that MoveTimeline can walk them backwards.
  child->prev = owner->lastChild;
  if (owner->lastChild != kNone)
    nodes_[owner->lastChild].next = tween.index_;
  else
    owner->firstChild = tween.index_;
  owner->lastChild = tween.index_;
}

TweenNode* TweenManager::Find(const Tween& handle) {
  // A default handle has the index UINT32_MAX and fails this test.
  if (handle.index_ >= nodes_.size()) return nullptr;
  TweenNode& node = nodes_[handle.index_];
  return node.inUse && node.generation == handle.generation_ ? &node : nullptr;
}

void TweenManager::Kill(const Tween& handle) {
  // A child's handle leads to its root, so the whole sequence goes.
  if (Find(handle)) Free(RootOf(handle.index_));
}

void TweenManager::KillAll() {
  for (const Tween& root : roots_)
    if (Find(root)) Free(RootOf(root.index_));
  roots_.clear();
}

size_t TweenManager::activeCount() const {
  // A sequence counts as one, whatever its number of children.
  return std::count_if(roots_.begin(), roots_.end(), [this](const Tween& id) {
    const TweenNode& node = nodes_[id.index_];
    return node.inUse && node.generation == id.generation_ && node.parent == kNone;
  });
}

void TweenManager::Update(double delta, double unscaledDelta) {
  // Tweens started by a callback during this step wait for the next frame.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because Advance still uses the handle after callbacks, and these may grow roots_ and
    // move its elements.
    const Tween id = roots_[i];
    // Looked up afresh, since the callback of a tween earlier in the list may have killed this
    // one.
    TweenNode* node = Find(id);
    if (node && node->parent == kNone) Advance(id, *node, node->unscaled ? unscaledDelta : delta);
  }
  // The sweep waits until the walk is over so that indices into roots_ hold during it; it is
  // skipped when nothing was freed or appended.
  if (!rootsStale_) return;
  std::erase_if(roots_, [this](const Tween& id) {
    const TweenNode* node = Find(id);
    return !node || node->parent != kNone;
  });
  rootsStale_ = false;
}

Tween TweenManager::Allocate() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = nodes_.Add();
    // free_ holds a node at most once, so with this room reserved the push_back in Free need not
    // allocate.
    free_.reserve(nodes_.size());
  }
  TweenNode& node = nodes_[index];
  // The generation outlives the reset. If it started again from its default, an old handle could
  // match the new tween.
  const uint32_t generation = node.generation;
  node = TweenNode{};
  node.generation = generation;
  node.inUse = true;
  roots_.push_back(Tween(index, generation));
  return Tween(index, generation);
}

void TweenManager::Free(uint32_t index) {
  TweenNode& node = nodes_[index];
  // A second Free of the same node would put its index in free_ twice, and two tweens would then
  // share it.
  if (!node.inUse) return;
  for (uint32_t child = node.firstChild; child != kNone;) {
    const uint32_t next = nodes_[child].next;
    Free(child);
    child = next;
  }
  node.inUse = false;
  // This makes existing handles stale: one made with generation 3 no longer matches once the node
  // has 4, even after reuse.
  ++node.generation;
  rootsStale_ = true;
  node.target = nullptr;
  node.onComplete = nullptr;
  free_.push_back(index);
}

uint32_t TweenManager::RootOf(uint32_t index) const {
  while (nodes_[index].parent != kNone) index = nodes_[index].parent;
  return index;
}

bool TweenManager::ChildTargetsAlive(const TweenNode& sequence) const {
  for (uint32_t child = sequence.firstChild; child != kNone; child = nodes_[child].next)
    if (!nodes_[child].target) return false;
  return true;
}

void TweenManager::Layout(TweenNode& sequence) {
  // From here on Append refuses further children, as the offsets below are worked out just once.
  sequence.started = true;
  double offset = 0;
  for (uint32_t index = sequence.firstChild; index != kNone; index = nodes_[index].next) {
    TweenNode& child = nodes_[index];
    if (child.loops < 0) {
      Debug::LogError("Sequence: a tween in a sequence cannot loop for ever; it plays once");
      child.loops = 1;
    }
    // Children with total durations of 0.3 s and 0.4 s get the offsets 0 and 0.3, and the sequence
    // lasts 0.7 s.
    child.offset = offset;
    offset += child.TotalDuration();
  }
  sequence.SetDuration(offset);
}

void TweenManager::Advance(const Tween& id, TweenNode& node, double delta) {
  const bool finished =
      node.kind == Kind::Sequence ? AdvanceSequence(id, node, delta) : AdvanceTween(id.index_, node, delta);
  // False means still running or already freed, and in neither case may Complete touch the node.
  if (finished) Complete(id.index_);
}

bool TweenManager::AdvanceTween(uint32_t index, TweenNode& node, double delta) {
  Component* target = node.target.get();
  if (!target) {
    // The target is gone, so the tween ends without its callback.
    Free(index);
    return false;
  }
  if (!node.started) Start(node, *target);
  const bool finished = Elapse(node, delta);
  Apply(node, *target, node.elapsed, finished);
  return finished;
}

bool TweenManager::AdvanceSequence(const Tween& id, TweenNode& sequence, double delta) {
  if (!ChildTargetsAlive(sequence)) {
    Free(id.index_);
    return false;
  }
  if (!sequence.started) Layout(sequence);
  const bool finished = Elapse(sequence, delta);
  const Playhead to = PlayheadAt(sequence, sequence.elapsed, finished);
  // Every pass boundary crossed this frame is played out, so children finish (and yoyo
  // children turn) in order however long the frame. A callback may kill the sequence on the way.
  for (; sequence.pass < to.pass; ++sequence.pass) {
    // With a yoyo of 0.5 s and a frame that goes from 0.4 to 1.2, pass 0 is played out to 0.5,
    // pass 1 back to 0, and the move after the loop goes to 0.2 in pass 2.
    const bool backwards = sequence.loopType == LoopType::Yoyo && sequence.pass % 2 == 1;
    if (!MoveTimeline(id, sequence, backwards ? 0 : sequence.duration)) return false;
    // Restart rewinds the started children to their start values. Moving backwards runs no
    // callbacks, and it lets them run again in the next pass.
    if (sequence.loopType == LoopType::Restart && !MoveTimeline(id, sequence, 0)) return false;
  }
  // The move comes first so that it happens on unfinished frames too. If a callback kills the
  // sequence during it, the result is false and Complete is not called on a freed node.
  return MoveTimeline(id, sequence, TimelineTime(sequence, to.position)) && finished;
}

bool TweenManager::Elapse(TweenNode& node, double delta) {
  node.elapsed += delta;
  // The same tolerance as timed waits, so a 0.5 s tween and a 0.5 s wait end in the same frame.
  const bool finished = node.loops >= 0 && node.elapsed >= node.TotalDuration() - kClockTolerance;
  // Elapsed time is set to the exact total, whether the frame ran past it or stopped just short
  // within the tolerance.
  if (finished) node.elapsed = node.TotalDuration();
  return finished;
}

void TweenManager::Complete(uint32_t index) {
  // The callback is taken out first because Free clears it, and it runs last so that it finds the
  // tween inactive and its node ready for reuse.
  std::function<void()> callback = std::move(nodes_[index].onComplete);
  Free(index);
  if (callback) callback();
}

bool TweenManager::MoveTimeline(const Tween& id, TweenNode& sequence, double position) {
  const bool forwards = position >= sequence.timeline;
  sequence.timeline = position;
  // Going backwards, later children are rewound first. Where two children move the same property,
  // the earlier one then writes last and its value stands.
  uint32_t index = forwards ? sequence.firstChild : sequence.lastChild;
  while (index != kNone) {
    TweenNode& child = nodes_[index];
    const uint32_t following = forwards ? child.next : child.prev;
    // A child not reached yet is left alone: it reads its start only when its turn comes.
    if (child.started || (forwards && position >= child.offset)) {
      // For a child at offset 0.3 that lasts 0.2, position 0.6 gives 0.2, its end, and position
      // 0.1 gives 0, its start.
      const double local = std::clamp(position - child.offset, 0.0, child.TotalDuration());
      if (PlaceChild(child, local, forwards) && !RunChildCallback(id, index)) return false;
    }
    index = following;
  }
  return true;
}

bool TweenManager::PlaceChild(TweenNode& child, double local, bool forwards) {
  // A child resting at its start or end is not written again, which leaves the property free for
  // other children and keeps the callback from repeating.
  if (child.started && local == child.elapsed) return false;
  Component* target = child.target.get();
  // A callback run earlier in this same frame may have destroyed the target.
  if (!target) return false;
  // Must be worked out before elapsed is overwritten. A child not yet started counts as short of
  // its end, so one of zero length still reports its arrival.
  const bool wasShortOfEnd = !child.started || child.elapsed < child.TotalDuration();
  if (!child.started) Start(child, *target);
  child.elapsed = local;
  const bool atEnd = local >= child.TotalDuration();
  Apply(child, *target, local, atEnd);
  return forwards && atEnd && wasShortOfEnd;
}

bool TweenManager::RunChildCallback(const Tween& sequence, uint32_t index) {
  if (!nodes_[index].onComplete) return true;
  const uint32_t generation = nodes_[index].generation;
  // Moved out because the callback may kill the sequence, and Free would then clear the function
  // while it is running.
  std::function<void()> callback = std::move(nodes_[index].onComplete);
  callback();
  // The child runs its callback again on a later pass, unless the callback killed it.
  TweenNode& child = nodes_[index];
  if (child.inUse && child.generation == generation) child.onComplete = std::move(callback);
  // False tells MoveTimeline to stop, as the sequence and its children have been freed.
  return Find(sequence) != nullptr;
}

void TweenManager::Start(TweenNode& node, Component& target) {
  node.started = true;
  // In a sequence this happens when the child's turn comes, so it starts from where the child
  // before it left the property.
  node.start = node.read(target);
}

void TweenManager::Apply(TweenNode& node, Component& target, double elapsed, bool finished) {
  const double position = PlayheadAt(node, elapsed, finished).position;
  // punchSegment carries the segment found from one frame to the next as the place to search from.
  node.write(target, node.kind == Kind::Punch ? node.start + node.punch.OffsetAt(position, node.ease, node.punchSegment)
                                              : ValueAt(node, position));
}

Vector3 TweenManager::ValueAt(const TweenNode& node, double position) {
  // Comparing with the duration first keeps rounding in the rate from stopping short of the end.
  // It also sends a tween of zero length straight to its end value.
  const double progress = position >= node.duration ? 1 : Easing::Evaluate(node.ease, position * node.rate);
  if (progress >= 1) return node.end;
  if (progress <= 0) return node.start;
  return Vector3::Lerp(node.start, node.end, static_cast<float>(progress));
}

TweenManager::Playhead TweenManager::PlayheadAt(const TweenNode& node, double elapsed, bool finished) {
  const double length = node.duration;
  // Also keeps the division below from dividing by zero.
  if (length <= 0) return {0, 0};
  if (node.loops == 1) return {0, std::min(elapsed, length)};
  // Elapsed time is never negative, so truncating is flooring.
  long pass = finished ? node.loops - 1 : static_cast<long>(elapsed / length);
  // With passes of 0.5 s, an elapsed time of 0.7 is pass 1 and 0.2 into it.
  double into = finished ? length : elapsed - pass * length;
  // Rounding in the division can give a pass beyond the last, which is brought back to the end of
  // the last one.
  if (node.loops >= 0 && pass >= node.loops) {
    pass = node.loops - 1;
    into = length;
  }
  // A yoyo's odd passes count down, so 0.2 into one of 0.5 s is position 0.3, and a yoyo of two
  // passes finishes at 0, its start.
  if (node.loopType == LoopType::Yoyo && pass % 2 == 1) into = length - into;
  return {pass, into};
}

// Eases the timeline as a whole, on top of each child's own easing; a linear one is returned
// untouched, free of rounding.
double TweenManager::TimelineTime(const TweenNode& sequence, double position) {
  if (sequence.ease == Ease::Linear) return position;
  const double length = sequence.duration;
  if (length <= 0) return 0;
  return length * Easing::Evaluate(sequence.ease, position * sequence.rate);
}

}  // namespace engine
