#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic camera looking down +z at the world from its Transform's position (its
// rotation and scale are ignored). It fills the whole render target.
//
// Screen points are pixels of the target with the origin at the bottom-left: (0, 0) is the
// bottom-left corner and (Screen::width, Screen::height) the top-right.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height, in world units
  Color backgroundColor = Color::Black();

  // The first active camera, or null.
  static Camera* main();

  // World units to target pixels: Screen::height / (2 * orthographicSize).
  float pixelsPerUnit() const;
  // A screen point to the world; z is the camera's z plus the screen point's z (its distance).
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // A world point to the screen; z is the point's distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // World to Renderer coordinates (top-left origin, y down), for drawing.
  Affine2D WorldToTarget() const;
};

}  // namespace engine
