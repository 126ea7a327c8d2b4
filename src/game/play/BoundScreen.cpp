/*
 * Derives horizontal and vertical view limits from one world point, the screen's top-right corner.
 * The opposite sides are its mirror image, which fits only a camera centred on the world origin.
 */
#include "game/play/BoundScreen.h"

#include "engine/app/Application.h"

namespace game {

namespace {

engine::Vector3 TopRight(const engine::Camera& camera) {
  const float depth = camera.transform()->position().z;
  return camera.ScreenToWorldPoint({static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height), depth});
}

}  // namespace

// With the corner at x 5 and an offset of 1, left gives -4 and right 4.
float BoundScreen::LeftScreen(const engine::Camera& myCamera, float offSetX) { return offSetX - TopRight(myCamera).x; }
float BoundScreen::RightScreen(const engine::Camera& myCamera, float offSetX) { return TopRight(myCamera).x - offSetX; }
float BoundScreen::TopScreen(const engine::Camera& myCamera, float offSetY) { return -TopRight(myCamera).y - offSetY; }
float BoundScreen::BottomScreen(const engine::Camera& myCamera, float offSetY) { return TopRight(myCamera).y + offSetY; }

}  // namespace game
