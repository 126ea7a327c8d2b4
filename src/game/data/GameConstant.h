#pragma once

namespace game {

// The scene names the code loads and tests. The loading scene is never named: it is the first
// scene the app opens.
struct GameConstant {
  static constexpr const char* MAP = "Map";
  static constexpr const char* GAMEPLAY = "Gameplay";
};

}  // namespace game
