#pragma once

namespace game {

class FrameLoop;
class LogHistory;
class StandInSettings;
class StateSnapshot;

// What a script's commands and conditions work on: the run's frames, its log, the SDK stand-in
// settings and the state snapshot. The rest (scenes, objects, preferences) they reach through
// the engine's own services.
struct ScriptSession {
  FrameLoop& frames;
  LogHistory& log;
  StandInSettings& ads;
  StateSnapshot& snapshot;
};

}  // namespace game
