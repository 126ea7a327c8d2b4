#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// What opening the game's window and pacing its frames take on this platform. The desktop needs
// a display and sleeps out the rest of each frame; in the browser the page's canvas is always
// there and the browser itself calls each frame at the display's pace.
class WindowPlatform {
 public:
  // Asked before SDL's video starts: false, with `error` set, when there is no display at all.
  static bool HasDisplay(std::string& error);
  // Before SDL's video starts, and before any other thread runs (it may set the environment,
  // which another thread must not be reading meanwhile): spares SDL's video set-up the game has
  // no use for.
  static void PrepareVideo();
  // Asked once SDL's video runs on `driver`: whether that driver shows a window to anyone.
  static bool ShowsWindows(const char* driver);
  // Once the window is open: hooks up what the platform tells about it beyond SDL's own events.
  // In the browser the page going out of sight and coming back reaches the window as its
  // minimise and restore, so the game hears its pause and resume notices as on the desktop.
  static void Watch(SDL_Window* window);
  // Whether the machine may have a GPU behind OpenGL. Where it surely has none, OpenGL can only
  // run on a CPU rasteriser, and the window's renderer is chosen without opening it first (which
  // costs about as much as the rest of the start).
  static bool MayHaveGpu();
  // Waits out `seconds`, what is left of a frame at the game's frame rate.
  static void WaitOut(double seconds);
};

}  // namespace engine
