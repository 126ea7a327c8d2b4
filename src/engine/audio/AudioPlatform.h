#pragma once

namespace engine {

// When this platform lets sound be heard. The desktop plays as soon as the device is open. A
// browser keeps a page's sound held until the player has touched the page (a tap, a click, a
// key), so there the device opens held and sounds from the first such touch on; and it holds
// again while the page is out of sight, where no frame runs to tell the game it was paused.
class AudioPlatform {
 public:
  // Once, right after the sound device has opened.
  static void Opened();
};

}  // namespace engine
