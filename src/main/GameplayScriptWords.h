#pragma once

namespace game {

class StateSnapshot;

// The Gameplay scene's share of scripted runs: the item buttons, named after their records,
// are listed among the snapshot's active objects (the level and situation conditions read the
// level manager through the snapshot's level source).
class GameplayScriptWords {
 public:
  static void ListIn(StateSnapshot& snapshot);
};

}  // namespace game
