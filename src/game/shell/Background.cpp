/*
 * Shows a level's backdrop and moves it to a position measured from the camera's left edge. The
 * position is worked out once per call, so a camera that moves or resizes later needs another
 * call.
 */
#include "game/shell/Background.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/play/BoundScreen.h"

namespace game {

namespace {

// How far right of the view's left edge each level's picture starts, in world units.
float LevelOffset(int level) {
  switch (level) {
    case 1: return 0;
    case 3: return 34;
    case 4: return 34.5f;
    case 6: return 35.7f;
    default: return 32;
  }
}

}  // namespace

void Background::Awake() { nameScene = engine::SceneManager::GetActiveScene().name; }

void Background::LoadBackGround(int level) {
  if (!spriteRenderer || !background) return;
  spriteRenderer->sprite = background;
  ConditionBGLevels(level);
}

void Background::ConditionBGLevels(int level) { SetOffSetBG(LevelOffset(level)); }

void Background::SetOffSetBG(float offsetX) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 position = transform()->position();
  // Level 3 passes 34 here, while level 2 has no case of its own and passes 32.
  position.x = BoundScreen::LeftScreen(*camera, offsetX);
  position.z = 0;
  transform()->SetPosition(position);
}

}  // namespace game
