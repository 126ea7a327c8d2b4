#pragma once

#include <functional>
#include <future>
#include <string>

namespace engine {

// When this platform lets sound be heard. The desktop plays as soon as the device is open. A
// browser keeps a page's sound held until the player has touched the page (a tap, a click, a
// key), so there the device opens held and sounds from the first such touch on; and it holds
// again while the page is out of sight, where no frame runs to tell the game it was paused.
class AudioPlatform {
 public:
  // Runs `open` (what opens the device: an empty error, or why it failed). Opening can take a
  // while (a sound server to reach), so the desktop runs it on a thread of its own and no frame
  // waits on it; the browser has no threads, and opens its Web Audio context at once.
  static std::future<std::string> StartOpening(std::function<std::string()> open);
  // Once, right after the sound device has opened.
  static void Opened();
};

}  // namespace engine
