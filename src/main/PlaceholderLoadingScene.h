#pragma once

namespace game {

// Stands in for the game's first scene, "Loading", until the game's own scenes are built, so
// the program can run: a camera that fills the window with the game's backdrop colour, and
// nothing else.
class PlaceholderLoadingScene {
 public:
  static constexpr const char* kName = "Loading";
  // Registers the placeholder unless the game has registered its own Loading scene.
  static void Register();
};

}  // namespace game
