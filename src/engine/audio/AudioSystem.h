#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The sound device, opened once, the first time something plays. Headless runs never open it,
// and a machine without one plays silently: sources keep their flags either way, so the game
// behaves the same with or without sound.
//
// A sound is heard on a mixer channel (a clip held whole, decoded once: the short effects) or on
// the mixer's one music stream (a clip decoded from its file as it plays: the music). Both are
// named by a channel number, the stream by kStream.
class AudioSystem {
 public:
  static constexpr int kSilent = -1;  // not heard: no device, no free channel, or stopped
  static constexpr int kStream = -2;  // the music stream

  // Set by the program before anything plays when it runs without a window.
  static inline bool headless = false;

  // True once the device is open. The first call that may starts opening it, off the frame
  // where the platform can (AudioPlatform::StartOpening), and the calls after it take the device
  // once it is open: until then nothing is heard. A device that fails to open is reported once
  // and not tried again.
  static bool Open();
  static bool isOpen() { return state().open; }
  // Whether the device is still being opened (a source waits for it to start what it plays).
  static bool IsOpening();
  // Closes the device at the end of a run (and lets a later Open try again), and forgets what
  // was heard. SDL's audio itself stays up until the process ends: taking it down waits on
  // SDL's device watcher (about 100 ms), and the end of the process frees it anyway.
  static void Close();

  // Plays samples on a free channel for a source; returns the channel, or kSilent if none is
  // free. `owner` tells the source's plays apart, so a channel reused by another source is not
  // taken for its own.
  static int PlayOn(Mix_Chunk* samples, bool loop, uint64_t owner);
  // Streams a sound file for a source on the music stream, in place of what it played: it is
  // decoded as it plays, never held whole. Returns kStream, or kSilent without a device or if
  // the file does not open (with an error line).
  static int PlayStream(const std::filesystem::path& file, bool loop, uint64_t owner);
  // Whether the channel (or the stream) is still playing that owner's sound.
  static bool IsPlaying(int channel, uint64_t owner);
  // These do nothing unless the channel is playing that owner's sound.
  static void Halt(int channel, uint64_t owner);
  static void SetVolume(int channel, uint64_t owner, int level);  // 0..MIX_MAX_VOLUME
  static void Pause(int channel, uint64_t owner, bool paused);
  static uint64_t NewOwner() { return ++state().lastOwner; }

  // What the player has been given to hear, device or not: every one-shot played where it
  // could be heard (not muted, volume above 0), by clip name, since the device was last closed.
  // Tests and scripts read it, since a headless run has no device to listen to.
  static void CountHeard(const std::string& clipName) { ++state().heard[clipName]; }
  static int TimesHeard(const std::string& clipName);
  static const std::map<std::string, int>& heard() { return state().heard; }

 private:
  struct State {
    bool open = false;
    bool failed = false;
    std::future<std::string> opening;  // the device being opened: why it failed, or empty
    std::vector<uint64_t> channelOwners;
    _Mix_Music* stream = nullptr;  // the file being streamed, freed when replaced or closed
    uint64_t streamOwner = 0;
    uint64_t lastOwner = 0;
    std::map<std::string, int> heard;
  };
  static State& state();
  static bool Owns(int channel, uint64_t owner);
  static void TakeOpenedDevice();
  static void FreeStream();
};

}  // namespace engine
