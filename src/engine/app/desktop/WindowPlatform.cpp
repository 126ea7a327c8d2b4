#include "engine/app/WindowPlatform.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace engine {

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// A sleeping thread wakes a little after the time it asked for: about 0.2 ms here, rarely over
// 0.4 ms. The wait ends that much early, so a frame's interval stays within the display's 60th
// of a second instead of passing it whenever the system wakes the game late. It sleeps to the
// microsecond rather than SDL_Delay's whole milliseconds, which cut up to 1 ms off a wait and
// made the intervals' spread that much wider.
constexpr std::chrono::microseconds kWakeLateness{400};

}  // namespace

bool WindowPlatform::HasDisplay(std::string& error) {
  if (Set("SDL_VIDEODRIVER")) return true;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  return true;
}

// The game reads taps and a few keys, never typed text, so it needs no table of the key
// sequences that type accented letters. SDL's X11 video opens the input method with one, and
// reading the locale's table (thousands of lines, a character at a time) took 12 of the 35 ms
// SDL's video took to start here. An empty table is given instead, unless the player names one.
void WindowPlatform::PrepareVideo() { setenv("XCOMPOSEFILE", "/dev/null", 0); }

// SDL falls back to drivers that open no visible window (offscreen, dummy) when there is no
// display; those count only when asked for by name (tests run the window loop on the dummy one).
bool WindowPlatform::ShowsWindows(const char* driver) {
  return Set("SDL_VIDEODRIVER") || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0);
}

// SDL reports a minimised or restored window itself.
void WindowPlatform::Watch(SDL_Window*) {}

// A GPU's driver shows itself as a device: the kernel's render nodes (/dev/dri), or NVIDIA's
// own driver's devices.
bool WindowPlatform::MayHaveGpu() {
  std::error_code failure;
  return std::filesystem::exists("/dev/dri", failure) || std::filesystem::exists("/dev/nvidiactl", failure);
}

void WindowPlatform::WaitOut(double seconds) {
  const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  if (wait > kWakeLateness) std::this_thread::sleep_for(wait - kWakeLateness);
}

}  // namespace engine
