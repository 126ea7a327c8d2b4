#include "engine/app/WindowPlatform.h"

namespace engine {

// The page's canvas is the display, and SDL's only video driver here draws into it.
bool WindowPlatform::HasDisplay(std::string&) { return true; }
bool WindowPlatform::ShowsWindows(const char*) { return true; }

// The browser calls each frame when the display is ready for it; waiting here would only delay
// the next one (and the page cannot sleep: a wait is a busy loop).
void WindowPlatform::WaitOut(double) {}

}  // namespace engine
