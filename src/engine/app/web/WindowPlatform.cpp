#include "engine/app/WindowPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include "engine/core/Debug.h"

// The page's visibility as the window's state. The event is queued like SDL's own, so the window
// reads it at the top of its next frame. That is when the page is back, as a hidden page gets
// no frames: the game then hears the pause and the resume one after the other, as a phone's
// game does when it comes back to the front.
extern "C" EMSCRIPTEN_KEEPALIVE void storypick_page_visible(unsigned windowId, int visible) {
  engine::Debug::Log(visible ? "page in sight again: the game resumes" : "page out of sight: the game pauses");
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.timestamp = SDL_GetTicks();
  event.window.windowID = windowId;
  event.window.event = visible ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&event);
}

namespace {

// visibilitychange is what browsers send when the page goes to the background or comes back;
// pagehide and pageshow cover leaving the page (and coming back to it from the history) where
// one does not.
EM_JS(void, WatchPageVisibility, (unsigned windowId), {
  var visible = document.visibilityState !== "hidden";
  function seen(now) {
    if (now === visible) return;
    visible = now;
    _storypick_page_visible(windowId, now ? 1 : 0);
  }
  document.addEventListener("visibilitychange", function() { seen(document.visibilityState !== "hidden"); });
  window.addEventListener("pagehide", function() { seen(false); });
  window.addEventListener("pageshow", function() { seen(document.visibilityState !== "hidden"); });
});

}  // namespace

namespace engine {

// The page's canvas is the display, and SDL's only video driver here draws into it.
bool WindowPlatform::HasDisplay(std::string&) { return true; }
bool WindowPlatform::ShowsWindows(const char*) { return true; }
// The browser's canvas takes no set-up of the game's.
void WindowPlatform::PrepareVideo() {}

void WindowPlatform::Watch(SDL_Window* window) { WatchPageVisibility(SDL_GetWindowID(window)); }

// The browser draws WebGL on whatever it has; only opening it tells.
bool WindowPlatform::MayHaveGpu() { return true; }

// The browser calls each frame when the display is ready for it; waiting here would only delay
// the next one (and the page cannot sleep: a wait is a busy loop).
void WindowPlatform::WaitOut(double) {}

}  // namespace engine
