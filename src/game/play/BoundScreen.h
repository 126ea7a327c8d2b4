#pragma once

#include "engine/render/Camera.h"

namespace game {

// Screen edges in world coordinates, for placing things at the edge of the view. Each works
// from the world point of the screen's top-right corner, so LeftScreen and TopScreen (that
// corner mirrored about the axis) are the left and bottom edges only while the camera is
// centred on the origin.
class BoundScreen {
 public:
  static float LeftScreen(const engine::Camera& myCamera, float offSetX);
  static float RightScreen(const engine::Camera& myCamera, float offSetX);
  static float TopScreen(const engine::Camera& myCamera, float offSetY);
  static float BottomScreen(const engine::Camera& myCamera, float offSetY);
};

}  // namespace game
