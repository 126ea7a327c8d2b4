#include "engine/audio/AudioPlatform.h"

#include <emscripten.h>

namespace engine {

namespace {

// SDL's sound device in the page is a Web Audio context (Module.SDL2.audioContext), which the
// browser starts suspended. Only some events count as the player's touch for letting it start:
// a touch counts when the finger is lifted (touchend, pointerup), not when it lands, so the
// touchstart SDL itself listens to is not enough on a phone. The listeners stay until the first
// touch has started the sound, so every touch tries until one counts. Sound the game started
// before (the music) has been held, not played, and starts from its beginning then. Out of
// sight the context is held again, and sounds on when the page is back if it sounded before.
EM_JS(void, HoldUntilTouchedAndVisible, (), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  var events = [ "pointerup", "touchend", "mousedown", "keydown", "click" ];
  function start() {
    if (document.visibilityState === "hidden") return;
    context.resume().then(function() {
      events.forEach(function(name) { document.removeEventListener(name, start, true); });
    });
  }
  events.forEach(function(name) { document.addEventListener(name, start, true); });
  var heldWhileHidden = false;
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") {
      heldWhileHidden = context.state === "running";
      context.suspend();
    } else if (heldWhileHidden) {
      context.resume();
    }
  });
});

}  // namespace

std::future<std::string> AudioPlatform::StartOpening(std::function<std::string()> open) {
  std::promise<std::string> opened;
  opened.set_value(open());
  return opened.get_future();
}

void AudioPlatform::Opened() { HoldUntilTouchedAndVisible(); }

}  // namespace engine
