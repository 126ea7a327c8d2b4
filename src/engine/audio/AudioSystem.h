#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The sound device, opened once, the first time something plays. Headless runs never open it,
// and a machine without one plays silently: sources keep their flags either way, so the game
// behaves the same with or without sound.
class AudioSystem {
 public:
  // Set by the program before anything plays when it runs without a window.
  static inline bool headless = false;

  // True once the device is open; opens it on the first call that may. A device that fails to
  // open is reported once and not tried again.
  static bool Open();
  static bool isOpen() { return state().open; }
  // Closes the device at the end of a run (and lets a later Open try again).
  static void Close();

  // Plays samples on a free channel for a source; returns the channel, or -1 if none is free.
  // `owner` tells the source's plays apart, so a channel reused by another source is not
  // taken for its own.
  static int PlayOn(Mix_Chunk* samples, bool loop, uint64_t owner);
  // Whether the channel is still playing that owner's sound.
  static bool IsPlaying(int channel, uint64_t owner);
  static uint64_t NewOwner() { return ++state().lastOwner; }

 private:
  struct State {
    bool open = false;
    bool failed = false;
    std::vector<uint64_t> channelOwners;
    uint64_t lastOwner = 0;
  };
  static State& state();
};

}  // namespace engine
