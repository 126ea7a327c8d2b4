#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/skeleton/Attachment.h"

namespace engine {

// A named set of attachments, keyed by slot and attachment name. Filled once when the skeleton is
// read and never changed afterwards, so pointers to its attachments stay valid for the data's life.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Null when this skin has no attachment of that name for the slot.
  const Attachment* Find(int slot, int attachmentName) const;
  bool Has(int slot, int attachmentName) const { return Find(slot, attachmentName) != nullptr; }
  void Add(int slot, int attachmentName, Attachment attachment);
  // Every attachment, by slot and attachment name.
  const std::map<std::pair<int, int>, Attachment>& attachments() const { return attachments_; }

 private:
  std::string name_;
  std::map<std::pair<int, int>, Attachment> attachments_;
};

}  // namespace engine
