#pragma once

#include "engine/render/ScreenRect.h"

namespace engine {

// The part of the screen the game draws in, and how the camera fits the world into it.
//
// The game is made for portrait screens, from 3:4 tablets to 9:21 phones. On any of them the
// frame is the whole screen. On a wider window (a landscape desktop window) the frame is the
// widest portrait shape, 3:4, centred at the full height: the world and the UI stay in it and
// the sides show a calm border, so the player never sees more of the world beside the story
// than a tablet shows.
//
// The camera's size names the world height of the reference 9:16 frame. A frame wider than
// that shows that height and more world at the sides; a narrower one keeps the reference
// frame's width (what the story puts side by side stays visible) and shows more above and below.
class ScreenFrame {
 public:
  // Width over height of the reference portrait screen (1080 x 1920) and of the widest frame.
  static constexpr float kReferenceAspect = 1080.0f / 1920.0f;
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  // The frame on a screen of that size, in target pixels (origin at the top-left).
  static ScreenRect Of(int width, int height);
  // The frame on the current screen (Screen::width x Screen::height).
  static ScreenRect Current();
  // Whether the frame leaves part of the screen to the border.
  static bool HasBorder(int width, int height);
  // Target pixels per world unit for a camera of that orthographic size (half the reference
  // frame's world height) in the frame.
  static float PixelsPerUnit(const ScreenRect& frame, float orthographicSize);
};

}  // namespace engine
