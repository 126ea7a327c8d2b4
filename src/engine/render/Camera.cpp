/*
 * Converts between world units and target pixels by one scale, pixelsPerUnit, around the camera's
 * position, which lands at the screen's middle. The two point methods undo each other;
 * WorldToTarget gives the same mapping with y turned over.
 */
#include "engine/render/Camera.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenFrame.h"

namespace engine {

Camera* Camera::main() { return FindObjectOfType<Camera>(); }

float Camera::pixelsPerUnit() const { return ScreenFrame::PixelsPerUnit(ScreenFrame::Current(), orthographicSize); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {eye.x + (screen.x - Screen::width * 0.5f) / ppu, eye.y + (screen.y - Screen::height * 0.5f) / ppu,
          eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {Screen::width * 0.5f + (world.x - eye.x) * ppu, Screen::height * 0.5f + (world.y - eye.y) * ppu,
          world.z - eye.z};
}

Affine2D Camera::WorldToTarget() const {
  const Vector3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  // At scale 100, height 1920 and eye.y 2, world y 3 lands 960 + 200 - 300 = 860 from the top;
  // WorldToScreenPoint gives 1060 from the bottom.
  return {ppu, 0, 0, -ppu, Screen::width * 0.5f - eye.x * ppu, Screen::height * 0.5f + eye.y * ppu};
}

}  // namespace engine
