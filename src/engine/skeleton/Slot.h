#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A slot of a live skeleton: what it shows now and in which colour.
class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : color(data.color), data_(&data), bone_(&bone) {}

  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }

  Color color;
  const Attachment* attachment = nullptr;  // null: shows nothing
  int attachmentName = -1;                 // the name it was asked to show, even if no skin has it

 private:
  const SlotData* data_;
  Bone* bone_;
};

}  // namespace engine
