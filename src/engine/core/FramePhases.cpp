#include "engine/core/FramePhases.h"

#include <algorithm>

namespace engine {

std::vector<FramePhases::Entry>& FramePhases::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

int FramePhases::Add(FramePhase phase, Hook hook) {
  static int nextId = 1;
  Entries().push_back({nextId, phase, std::move(hook)});
  return nextId++;
}

void FramePhases::Remove(int id) { std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; }); }

void FramePhases::Run(FramePhase phase) {
  const auto entries = Entries();
  for (const auto& entry : entries)
    if (entry.phase == phase) entry.hook();
}

void FramePhases::Clear() { Entries().clear(); }

}  // namespace engine
