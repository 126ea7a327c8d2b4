/*
 * Builds a live skeleton from shared data and resolves which attachment each slot shows. A slot
 * keeps both an attachment name and the pointer found for it, and the skin decides what a name
 * resolves to. Changing local poses leaves the world transforms stale until UpdateWorldTransform
 * runs.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Debug.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Reserved up front: bones and slots point at bones, so the vectors never move.
  bones_.reserve(data_->bones.size());
  // A parent must come earlier in the data than its children, because its address is taken among
  // the bones already built; a negative index makes a root.
  for (const BoneData& bone : data_->bones)
    bones_.emplace_back(bone, bone.parent >= 0 ? &bones_[bone.parent] : nullptr);
  slots_.reserve(data_->slots.size());
  for (const SlotData& slot : data_->slots) slots_.emplace_back(slot, bones_[slot.bone]);
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (Bone& bone : bones_)
    if (bone.name() == name) return &bone;
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  for (Slot& slot : slots_)
    if (slot.name() == name) return &slot;
  return nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
  const Skin* next = data_->FindSkin(name);
  if (!next) {
    Debug::LogError("Skeleton \"" + data_->name + "\": no skin \"" + name + "\"");
    return false;
  }
  for (Slot& slot : slots_) {
    const int index = slot.data().index;
    if (!skin_) {
      const int setup = slot.data().attachmentName;
      if (const Attachment* fresh = setup >= 0 ? next->Find(index, setup) : nullptr) {
        slot.attachment = fresh;
        slot.attachmentName = setup;
      }
      continue;
    }
    // A slot showing a default skin's attachment as a fallback fails this pointer comparison, so
    // it keeps what it shows.
    const bool oldShowing = slot.attachment && slot.attachment == skin_->Find(index, slot.attachmentName);
    if (!oldShowing) continue;
    if (const Attachment* fresh = next->Find(index, slot.attachmentName)) slot.attachment = fresh;
  }
  skin_ = next;
  return true;
}

const Attachment* Skeleton::GetAttachment(int slot, int attachmentName) const {
  if (attachmentName < 0) return nullptr;
  if (skin_)
    if (const Attachment* found = skin_->Find(slot, attachmentName)) return found;
  const Skin* fallback = data_->defaultSkin();
  return fallback ? fallback->Find(slot, attachmentName) : nullptr;
}

void Skeleton::SetAttachment(Slot& slot, int attachmentName) {
  // The name is kept even when the lookup finds nothing, so AnimationState, which compares names,
  // does not repeat the lookup every frame.
  slot.attachmentName = attachmentName;
  slot.attachment = GetAttachment(slot.data().index, attachmentName);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones_) bone.local = bone.data().setup;
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots_) {
    slot.color = slot.data().color;
    SetAttachment(slot, slot.data().attachmentName);
  }
}

void Skeleton::UpdateWorldTransform() {
  // One pass is enough, since bones_ holds parents before their children.
  for (Bone& bone : bones_) bone.UpdateWorldTransform();
}

}  // namespace engine
