#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic camera looking down +z at the world from its Transform's position (its
// rotation and scale are ignored). It fills the screen's frame (ScreenFrame: the whole target on
// a portrait screen), centred on the camera's position.
//
// Screen points are pixels of the target with the origin at the bottom-left: (0, 0) is the
// bottom-left corner and (Screen::width, Screen::height) the top-right.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height of the reference 9:16 frame, in world units
  Color backgroundColor = Color::Black();

  // The first active camera, or null.
  static Camera* main();
  Camera* AsCamera() override { return this; }

  // World units to target pixels on the current screen: the frame's height / (2 *
  // orthographicSize), or on a frame narrower than 9:16 its width / (2 * orthographicSize * 9/16).
  float pixelsPerUnit() const;
  // A screen point to the world; z is the camera's z plus the screen point's z (its distance).
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // A world point to the screen; z is the point's distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // World to Renderer coordinates (top-left origin, y down), for drawing.
  Affine2D WorldToTarget() const;
};

}  // namespace engine
