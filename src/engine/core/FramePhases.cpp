#include "engine/core/FramePhases.h"

#include <algorithm>

namespace engine {

FramePhases::State& FramePhases::state() {
  static State s;
  return s;
}

int FramePhases::Add(FramePhase phase, Hook hook) {
  static int nextId = 1;
  state().entries.push_back({nextId, phase, std::move(hook)});
  return nextId++;
}

void FramePhases::Remove(int id) {
  for (auto& entry : state().entries)
    if (entry.id == id) entry.removed = true;
  Compact();
}

// Runs every frame, so it walks the hooks in place and allocates nothing. A hook added while the
// phase runs waits for the next frame; one removed meanwhile does not run.
void FramePhases::Run(FramePhase phase) {
  State& s = state();
  ++s.running;
  const size_t count = s.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = s.entries[i];
    if (entry.phase == phase && !entry.removed) entry.hook();
  }
  --s.running;
  Compact();
}

void FramePhases::Clear() {
  for (auto& entry : state().entries) entry.removed = true;
  Compact();
}

void FramePhases::Compact() {
  State& s = state();
  if (s.running == 0) std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
