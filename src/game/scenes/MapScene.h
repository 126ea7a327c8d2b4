#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The level map: a board of level buttons ("ButtonLevel0" for level 1, and on) made from the
// level-button template by the MapManager, and a button back to the level being played.
class MapScene {
 public:
  static constexpr const char* kName = "Map";
  static constexpr int kLevelAmount = 10;

  static void Register();
  static void Build();

 private:
  static engine::GameObject* BuildBoard(engine::GameObject* canvas);
  static void BuildBackButton(engine::GameObject* canvas);
};

}  // namespace game
