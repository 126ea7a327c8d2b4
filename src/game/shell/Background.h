#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// A per-level backdrop: given a sprite and a renderer, it shows the sprite and places itself
// at the left edge of the view with the level's offset. Levels that draw their own scenery
// leave both empty, and then it does nothing.
class Background : public engine::Component {
 public:
  std::string nameScene;
  std::string path = "GameData/SituationData/BGLevels/BG_Level";  // the level number follows
  std::shared_ptr<const engine::Sprite> background;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;

  void LoadBackGround(int level);
  // World X of the view's left edge plus `offsetX`; keeps Y, puts Z at 0.
  void SetOffSetBG(float offsetX);

 private:
  void ConditionBGLevels(int level);
};

}  // namespace game
