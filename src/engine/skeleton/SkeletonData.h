#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BonePose.h"
#include "engine/skeleton/Skin.h"

namespace engine {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // always an earlier bone, so one pass in order poses parents first
  BonePose setup;
};

struct SlotData {
  std::string name;
  int index = 0;  // also the draw order: later slots draw on top
  int bone = 0;
  Color color;
  int attachmentName = -1;  // setup attachment, -1 for none
};

// Everything read from one skeleton file, shared read-only by every skeleton built from it.
// SkeletonJson fills it; nothing changes it afterwards.
class SkeletonData {
 public:
  // How Resources finds and reads skeleton files (format: SkeletonJson).
  static constexpr std::string_view extensions[] = {".json"};
  static std::shared_ptr<SkeletonData> LoadAsset(const std::filesystem::path& file, const std::string& name,
                                                 std::string& error);

  std::string name;  // the file name without extension, used in error lines
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::unique_ptr<Skin>> skins;
  std::vector<std::unique_ptr<Animation>> animations;
  float defaultMix = 0;
  // Seconds of cross-fade when going from one animation to another, by animation index.
  std::map<std::pair<int, int>, float> mixes;
  // Named sets of slots (by index) that the game finds parts of the picture by:
  // a character's parts, the thing a scene is about.
  std::map<std::string, std::vector<int>, std::less<>> slotGroups;

  const BoneData* FindBone(std::string_view boneName) const;
  const SlotData* FindSlot(std::string_view slotName) const;
  const Skin* FindSkin(std::string_view skinName) const;
  // Null when the skeleton has no group of that name.
  const std::vector<int>* FindSlotGroup(std::string_view groupName) const;
  const Skin* defaultSkin() const { return FindSkin("default"); }
  const Animation* FindAnimation(std::string_view animationName) const;
  int AnimationIndex(const Animation& animation) const;
  float MixDuration(const Animation& from, const Animation& to) const;

  // Attachment names are numbered once so that posing compares numbers, not strings.
  int AttachmentNameId(std::string_view attachmentName) const;  // -1 if no skin uses it
  int InternAttachmentName(const std::string& attachmentName);
  const std::string& AttachmentName(int id) const { return attachmentNames_[id]; }
  // The setup pose of every bone, in bone order.
  const std::vector<BonePose>& setupPoses() const { return setupPoses_; }
  // The setup colour of every slot, in slot order.
  const std::vector<Color>& setupColors() const { return setupColors_; }
  void FinishLoading();

 private:
  std::vector<std::string> attachmentNames_;
  std::map<std::string, int, std::less<>> attachmentIds_;
  std::vector<BonePose> setupPoses_;
  std::vector<Color> setupColors_;
};

}  // namespace engine
