#pragma once

#include <optional>
#include <string>

namespace game {

// Values carried from one scene to the next for the whole run.
struct AppData {
  // The level the Gameplay scene plays when no current level is saved.
  static inline int level = 1;
  // The scene the player chose the level from; set by the map, never cleared.
  static inline std::optional<std::string> nameScene;

  static void Reset() {
    level = 1;
    nameScene.reset();
  }
};

}  // namespace game
