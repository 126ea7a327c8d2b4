#include "engine/render/ScreenFrame.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace engine {

ScreenRect ScreenFrame::Of(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (!HasBorder(width, height)) return {0, 0, w, h};
  const float framed = h * kWidestAspect;
  return {(w - framed) * 0.5f, 0, framed, h};
}

ScreenRect ScreenFrame::Current() { return Of(Screen::width, Screen::height); }

bool ScreenFrame::HasBorder(int width, int height) {
  return static_cast<float>(width) > static_cast<float>(height) * kWidestAspect;
}

float ScreenFrame::PixelsPerUnit(const ScreenRect& frame, float orthographicSize) {
  // The reference frame's world width is its height times the reference aspect; whichever of
  // the two the frame runs out of first sets the scale.
  return std::min(frame.height, frame.width / kReferenceAspect) / (2 * orthographicSize);
}

}  // namespace engine
