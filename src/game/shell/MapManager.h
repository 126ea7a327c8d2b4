#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"

namespace game {

// The level map: builds one button per level from the button template, numbers them, and
// marks the level last chosen or reached as current. Each button's Map reads its own state.
class MapManager : public engine::Component {
 public:
  // The looks of a level button, by index into spritesButtonLevel.
  enum ButtonLook { kLocked = 0, kUnlocked = 1, kCurrent = 2 };

  static inline engine::Ref<MapManager> instance;

  int currentLevelSelect = 1;  // authored; the saved choice replaces it
  int levelAmount = 0;
  std::array<std::shared_ptr<const engine::Sprite>, 3> spritesButtonLevel;
  engine::ObjectTemplate btnLevel;  // carries a Map, a button, an icon and under it a label
  engine::Ref<engine::GameObject> containButtonLevel;  // its layout arranges the buttons
  std::vector<engine::Ref<engine::GameObject>> listButtonLevel;

  void Awake() override;
  void Start() override;

 private:
  void InitEverything();
  void CreateButtonLevel();
  void SetTextButtonLevel();
};

}  // namespace game
