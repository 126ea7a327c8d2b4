#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {

// Index of the last key at or before `time`, or 0 when `time` is before every key. A key within a
// microsecond counts as reached, as clocks do, so a key on a frame's time acts on that frame.
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
  const float reached = time + static_cast<float>(kClockTolerance);
  auto after = std::upper_bound(keys.begin(), keys.end(), reached, [](float t, const Key& key) { return t < key.time; });
  return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// How far `time` is from key `i` towards key `i + 1`: 0 for a stepped key, before the first key
// or after the last.
template <class Key>
float Progress(const std::vector<Key>& keys, size_t i, float time) {
  if (i + 1 >= keys.size() || keys[i].stepped || time <= keys[i].time) return 0;
  return std::min(1.0f, (time - keys[i].time) / (keys[i + 1].time - keys[i].time));
}

void KeyValue(const BoneTimeline& timeline, float time, float& x, float& y) {
  const size_t i = KeyAt(timeline.keys, time);
  const BoneKey& key = timeline.keys[i];
  const float t = Progress(timeline.keys, i, time);
  x = key.x;
  y = key.y;
  if (t == 0) return;
  const BoneKey& next = timeline.keys[i + 1];
  x += (next.x - key.x) * t;
  y += (next.y - key.y) * t;
}

}  // namespace

void Animation::PoseBones(float time, std::span<const BonePose> setup, std::span<BonePose> poses) const {
  for (const BoneTimeline& timeline : boneTimelines) {
    float x, y;
    KeyValue(timeline, time, x, y);
    const BonePose& base = setup[timeline.bone];
    BonePose& pose = poses[timeline.bone];
    switch (timeline.property) {
      case BoneProperty::Translate:
        pose.x = base.x + x;
        pose.y = base.y + y;
        break;
      case BoneProperty::Rotate:
        pose.rotation = base.rotation + x;
        break;
      case BoneProperty::Scale:
        pose.scaleX = base.scaleX * x;
        pose.scaleY = base.scaleY * y;
        break;
    }
  }
}

void Animation::PoseColors(float time, std::span<Color> colors) const {
  for (const ColorTimeline& timeline : colorTimelines) colors[timeline.slot] = ColorAt(timeline, time);
}

int Animation::AttachmentAt(const AttachmentTimeline& timeline, float time) {
  return timeline.keys[KeyAt(timeline.keys, time)].attachmentName;
}

Color Animation::ColorAt(const ColorTimeline& timeline, float time) {
  const size_t i = KeyAt(timeline.keys, time);
  const Color& key = timeline.keys[i].color;
  const float t = Progress(timeline.keys, i, time);
  if (t == 0) return key;
  const Color& next = timeline.keys[i + 1].color;
  return {key.r + (next.r - key.r) * t, key.g + (next.g - key.g) * t, key.b + (next.b - key.b) * t,
          key.a + (next.a - key.a) * t};
}

}  // namespace engine
