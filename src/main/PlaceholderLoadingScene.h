#pragma once

namespace game {

// Stands in for the game's first scene, "Loading", until the game's own scenes are built, so
// the program can run. It is one empty object and does nothing.
class PlaceholderLoadingScene {
 public:
  static constexpr const char* kName = "Loading";
  // Registers the placeholder unless the game has registered its own Loading scene.
  static void Register();
};

}  // namespace game
