#pragma once

namespace sdk {

// The SDK stand-ins as a whole.
class StandIns {
 public:
  // Every stand-in as at program start: default settings, nothing loaded, nothing on screen,
  // no waiting work and no subscriptions (tests call it around each case).
  static void Reset();
};

}  // namespace sdk
