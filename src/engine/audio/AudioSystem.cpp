#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/audio/AudioPlatform.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 2048;  // samples per mix: about 46 ms, small enough for effects
constexpr int kChannels = 16;     // music and a few effects at once

}  // namespace

AudioSystem::State& AudioSystem::state() {
  static State state;
  return state;
}

bool AudioSystem::Open() {
  State& s = state();
  if (s.open) return true;
  if (headless || s.failed) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    s.failed = true;
    Debug::LogWarning(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  s.channelOwners.assign(Mix_AllocateChannels(kChannels), 0);
  s.open = true;
  AudioPlatform::Opened();
  return true;
}

void AudioSystem::Close() {
  State& s = state();
  if (s.open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.open = false;
  s.failed = false;
  s.channelOwners.clear();
}

int AudioSystem::PlayOn(Mix_Chunk* samples, bool loop, uint64_t owner) {
  if (!Open() || !samples) return -1;
  const int channel = Mix_PlayChannel(-1, samples, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(state().channelOwners.size())) return -1;
  state().channelOwners[channel] = owner;
  return channel;
}

bool AudioSystem::IsPlaying(int channel, uint64_t owner) {
  const State& s = state();
  if (!s.open || channel < 0 || channel >= static_cast<int>(s.channelOwners.size())) return false;
  return s.channelOwners[channel] == owner && Mix_Playing(channel);
}

}  // namespace engine
