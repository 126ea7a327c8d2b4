/*
 * Animates the slider to 1 and requests the next scene from the tween's completion callback, so
 * loading waits for the bar.
 */
#include "game/shell/Loading.h"

#include "engine/core/SceneManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/data/GameConstant.h"

namespace game {

namespace {

constexpr float kFillSeconds = 1;

}  // namespace

void Loading::Start() {
  engine::DOValue(slider.get(), 1, kFillSeconds).OnComplete([] {
    engine::SceneManager::LoadSceneAsync(GameConstant::GAMEPLAY);
  });
}

}  // namespace game
