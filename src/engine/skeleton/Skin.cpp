/*
 * Stores a skin's attachments by slot and attachment name number; an unknown pair finds null.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

const Attachment* Skin::Find(int slot, int attachmentName) const {
  auto found = attachments_.find({slot, attachmentName});
  return found == attachments_.end() ? nullptr : &found->second;
}

// An attachment already stored for the pair is replaced.
void Skin::Add(int slot, int attachmentName, Attachment attachment) {
  attachments_.insert_or_assign(std::pair{slot, attachmentName}, std::move(attachment));
}

}  // namespace engine
