/*
 * Translates SDL mouse and finger events into one form, in pixels with y measured up from the
 * bottom of the screen. Mouse positions are scaled from window points, while finger fractions are
 * multiplied by the screen size directly. Events other than left-button and finger actions give
 * nothing.
 */
#include "engine/ui/PointerInput.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Window coordinates (points, from the top-left) to screen points: the drawing may have more
// pixels than the window has points.
Vector2 FromWindow(Uint32 windowId, int x, int y) {
  int width = Screen::width, height = Screen::height;
  // If the window is not found, the screen size stands in and the scale becomes 1.
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
  const float sx = width > 0 ? static_cast<float>(Screen::width) / width : 1;
  const float sy = height > 0 ? static_cast<float>(Screen::height) / height : 1;
  // With an 800 by 600 window drawn at 1600 by 1200, the window point (100, 50) becomes (200,
  // 1100).
  return {x * sx, Screen::height - y * sy};
}

// Fingers report fractions of the window, from the top-left.
Vector2 FromTouch(float x, float y) { return {x * Screen::width, (1 - y) * Screen::height}; }

}  // namespace

std::optional<PointerInput> PointerInput::FromSdl(const SDL_Event& event) {
  using Kind = PointerInput::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release;
      return PointerInput{kind, PointerEventData::kMouse, FromWindow(button.windowID, button.x, button.y), {}};
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      // A motion event carries a mask of the held buttons, so a mouse that moves without the left
      // one down produces no Move.
      if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return PointerInput{Kind::Move, PointerEventData::kMouse, FromWindow(motion.windowID, motion.x, motion.y), {}};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press : event.type == SDL_FINGERUP ? Kind::Release : Kind::Move;
      return PointerInput{kind, static_cast<int64_t>(finger.fingerId), FromTouch(finger.x, finger.y), {}};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace engine
