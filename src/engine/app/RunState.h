#pragma once

namespace engine {

// What a run of the engine leaves in its statics: the engine's objects and scenes, the
// registered scenes and templates, queued work, the application's and the player's flags, the
// clocks, the open preferences store and the cached assets. Cleared so that the next run in the
// same process (a test, a benchmark's repetition) starts cold.
class RunState {
 public:
  static void Clear();
};

}  // namespace engine
