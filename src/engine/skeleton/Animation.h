#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/BonePose.h"

namespace engine {

// A bone key. Translate keys are offsets from the setup position, rotate keys (angle in `x`) are
// degrees added to the setup rotation, scale keys multiply the setup scale, so an animation
// authored for one setup pose still reads right when a bone's setup is nudged.
struct BoneKey {
  float time = 0;
  float x = 0, y = 0;
  bool stepped = false;  // holds this value until the next key instead of blending towards it
};

enum class BoneProperty { Translate, Rotate, Scale };

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Translate;
  std::vector<BoneKey> keys;  // ascending time, at least one
};

struct AttachmentKey {
  float time = 0;
  int attachmentName = -1;  // index into the data's attachment names; -1 shows nothing
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

struct ColorKey {
  float time = 0;
  Color color;
  bool stepped = false;
};

struct ColorTimeline {
  int slot = 0;
  std::vector<ColorKey> keys;
};

// One named clip of timelines. Before its first key a timeline holds the first value, after its
// last key the last one.
class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> boneTimelines;
  std::vector<AttachmentTimeline> attachmentTimelines;
  std::vector<ColorTimeline> colorTimelines;

  // Writes the keyed bones' local poses at `time` into `poses` (indexed by bone); bones without
  // a timeline here are left as they are.
  void PoseBones(float time, std::span<const BonePose> setup, std::span<BonePose> poses) const;
  // Writes the keyed slots' colours at `time` into `colors` (indexed by slot).
  void PoseColors(float time, std::span<Color> colors) const;
  static int AttachmentAt(const AttachmentTimeline& timeline, float time);
  static Color ColorAt(const ColorTimeline& timeline, float time);
};

}  // namespace engine
