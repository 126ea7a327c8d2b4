#include "engine/app/WindowPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

bool WindowPlatform::HasDisplay(std::string& error) {
  if (Set("SDL_VIDEODRIVER")) return true;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  return true;
}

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
  if (seconds > 0) SDL_Delay(Uint32(seconds * 1000));
}

}  // namespace engine
