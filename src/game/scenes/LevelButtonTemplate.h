#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// The map's level button: a Map and a button on the root, the badge image as its first child
// and the level number on the badge. Locked until the saved keys say otherwise.
class LevelButtonTemplate {
 public:
  static constexpr const char* kName = "ButtonLevel";
  static constexpr float kCell = 220;  // the largest badge (the current level's)

  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace game
