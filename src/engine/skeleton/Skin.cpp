#include "engine/skeleton/Skin.h"

namespace engine {

const Attachment* Skin::Find(int slot, int attachmentName) const {
  auto found = attachments_.find({slot, attachmentName});
  return found == attachments_.end() ? nullptr : &found->second;
}

bool Skin::Add(int slot, int attachmentName, Attachment attachment) {
  return attachments_.emplace(std::pair{slot, attachmentName}, std::move(attachment)).second;
}

}  // namespace engine
