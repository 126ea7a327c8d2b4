/*
 * Puts off the build callback by one frame, then announces its pictures; with no callback it does
 * neither.
 */
#include "game/scenes/BuildAfterFirstFrame.h"

#include "engine/render/Graphics.h"

namespace game {

void BuildAfterFirstFrame::Start() { StartCoroutine(BuildLater()); }

engine::Routine BuildAfterFirstFrame::BuildLater() {
  co_await engine::NextFrame();
  if (!build) co_return;
  build();
  engine::Graphics::ExpectScenePictures();
}

}  // namespace game
