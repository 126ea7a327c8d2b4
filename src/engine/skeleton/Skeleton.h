#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine {

// A posable instance of skeleton data: bones in parent-first order, slots in draw order and the
// current skin. Attachments are looked up in the current skin first, then in the default skin.
class Skeleton {
 public:
  // Starts in the setup pose with no skin chosen, showing the default skin's setup attachments.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  const Skin* skin() const { return skin_; }

  // Null if the skeleton has no bone or slot of that name.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Switching skins swaps only what the old skin was showing: a slot showing the old skin's
  // attachment of some name now shows the new skin's attachment of that name, if it has one.
  // With no skin before, every slot takes its setup attachment from the new skin, where it has
  // one. An unknown skin leaves everything as it was, with an error line; returns false.
  bool SetSkin(const std::string& name);
  const Attachment* GetAttachment(int slot, int attachmentName) const;
  // Shows attachment `attachmentName` (an id of the data, -1 for none) in the slot.
  void SetAttachment(Slot& slot, int attachmentName);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Every slot back to its setup attachment (looked up through the current skin) and colour.
  void SetSlotsToSetupPose();
  // World transforms, parents first, in the skeleton's own space.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace engine
