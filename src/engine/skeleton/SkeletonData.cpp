/*
 * Looks up the parts of a loaded skeleton by name and turns them into indexes, numbers and mix
 * times. LoadAsset reads the file and hands the document to SkeletonJson, which uses these same
 * lookups while it fills the vectors. FinishLoading then copies out the setup poses and colours,
 * so it must run after bones and slots are complete.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/JsonFile.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {

template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::string_view name) {
  for (const Item& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// For items held by pointer, whose name is a method and not a field.
template <class Item>
const Item* FindByName(const std::vector<std::unique_ptr<Item>>& items, std::string_view name) {
  for (const auto& item : items)
    if (item->name() == name) return item.get();
  return nullptr;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::LoadAsset(const std::filesystem::path& file, const std::string& name,
                                                     std::string& error) {
  nlohmann::json document;
  if (!JsonFile::Read(file, document, error)) return nullptr;
  return SkeletonJson::Read(document, name, error);
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const { return FindByName(bones, boneName); }

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const { return FindByName(slots, slotName); }

const Skin* SkeletonData::FindSkin(std::string_view skinName) const { return FindByName(skins, skinName); }

const std::vector<int>* SkeletonData::FindSlotGroup(std::string_view groupName) const {
  auto found = slotGroups.find(groupName);
  return found == slotGroups.end() ? nullptr : &found->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& animation : animations)
    if (animation->name == animationName) return animation.get();
  return nullptr;
}

// Compares addresses, not names, so an animation from another skeleton gives -1.
int SkeletonData::AnimationIndex(const Animation& animation) const {
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i].get() == &animation) return static_cast<int>(i);
  return -1;
}

// Direction matters: a pair for intro to idle says nothing about idle to intro, which falls back
// to defaultMix.
float SkeletonData::MixDuration(const Animation& from, const Animation& to) const {
  auto pair = mixes.find({AnimationIndex(from), AnimationIndex(to)});
  return pair == mixes.end() ? defaultMix : pair->second;
}

int SkeletonData::AttachmentNameId(std::string_view attachmentName) const {
  auto found = attachmentIds_.find(attachmentName);
  return found == attachmentIds_.end() ? -1 : found->second;
}

int SkeletonData::InternAttachmentName(const std::string& attachmentName) {
  // The next free number is the current count, and emplace leaves a known name as it was: "open",
  // "closed", "open" give 0, 1, 0.
  auto [entry, added] = attachmentIds_.emplace(attachmentName, static_cast<int>(attachmentNames_.size()));
  if (added) attachmentNames_.push_back(attachmentName);
  return entry->second;
}

void SkeletonData::FinishLoading() {
  // Cleared first so that a second call rebuilds the lists instead of doubling them.
  setupPoses_.clear();
  for (const BoneData& bone : bones) setupPoses_.push_back(bone.setup);
  setupColors_.clear();
  for (const SlotData& slot : slots) setupColors_.push_back(slot.color);
}

}  // namespace engine
