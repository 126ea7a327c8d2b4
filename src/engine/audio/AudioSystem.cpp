/*
 * Holds the one sound device in a single shared State and guards its channels with owner numbers.
 * Open starts the opening and later polls it; the future stays valid until TakeOpenedDevice
 * collects the result, which is how IsOpening tells a pending device from a settled one. PlayOn
 * and PlayStream record the owner, and Halt, SetVolume and Pause act after IsPlaying has matched
 * it.
 */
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
constexpr int kChannels = 16;     // a few effects at once, beside the music's stream

// Opens SDL's audio and the mixer on it: an empty string, or SDL's error. It may run on a thread
// of its own, so it touches nothing of the game's and reads SDL's error (kept per thread) here.
std::string OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0)
    return SDL_GetError();
  Mix_Init(MIX_INIT_OGG);
  return "";
}

}  // namespace

AudioSystem::State& AudioSystem::state() {
  static State state;
  return state;
}

bool AudioSystem::Open() {
  State& s = state();
  if (s.open) return true;
  if (headless || s.failed) return false;
  if (!s.opening.valid()) s.opening = AudioPlatform::StartOpening(OpenDevice);
  // A zero wait just asks whether the result is in, so the frame does not block.
  if (s.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  TakeOpenedDevice();
  return s.open;
}

bool AudioSystem::IsOpening() {
  // Polling here lets a waiting source move the opening along; get() then empties the future, so a
  // finished or failed opening reads as false.
  Open();
  return state().opening.valid();
}

void AudioSystem::TakeOpenedDevice() {
  State& s = state();
  const std::string error = s.opening.get();
  if (!error.empty()) {
    s.failed = true;
    Debug::LogWarning("no sound device (" + error + "); playing without sound");
    return;
  }
  // Sized by what the mixer really allocated. Owner 0 means nobody, since NewOwner counts from 1.
  s.channelOwners.assign(Mix_AllocateChannels(kChannels), 0);
  s.open = true;
  AudioPlatform::Opened();
}

void AudioSystem::Close() {
  State& s = state();
  if (s.opening.valid()) TakeOpenedDevice();  // an open still under way ends first
  if (s.open) {
    Mix_HaltChannel(-1);
    FreeStream();
    Mix_CloseAudio();
    Mix_Quit();
  }
  // lastOwner is kept, so a source left from before cannot match a sound started after a
  // reopening.
  s.open = false;
  s.failed = false;
  s.channelOwners.clear();
  s.heard.clear();
}

int AudioSystem::PlayOn(Mix_Chunk* samples, bool loop, uint64_t owner) {
  if (!Open() || !samples) return kSilent;
  // Mix_PlayChannel counts repeats, so 0 plays once, while Mix_PlayMusic below counts plays, so 1
  // plays once; -1 loops in both.
  const int channel = Mix_PlayChannel(-1, samples, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(state().channelOwners.size())) return kSilent;
  state().channelOwners[channel] = owner;
  return channel;
}

int AudioSystem::PlayStream(const std::filesystem::path& file, bool loop, uint64_t owner) {
  if (!Open()) return kSilent;
  // The previous stream ends even if the new file then fails to load.
  FreeStream();
  State& s = state();
  s.stream = Mix_LoadMUS(file.string().c_str());
  if (!s.stream || Mix_PlayMusic(s.stream, loop ? -1 : 1) != 0) {
    Debug::LogError(file.string() + ": " + Mix_GetError());
    FreeStream();
    return kSilent;
  }
  s.streamOwner = owner;
  return kStream;
}

void AudioSystem::FreeStream() {
  State& s = state();
  if (s.stream) Mix_FreeMusic(s.stream);  // halts it first
  s.stream = nullptr;
  s.streamOwner = 0;
}

bool AudioSystem::Owns(int channel, uint64_t owner) {
  const State& s = state();
  if (!s.open) return false;
  if (channel == kStream) return s.streamOwner == owner;
  return channel >= 0 && channel < static_cast<int>(s.channelOwners.size()) && s.channelOwners[channel] == owner;
}

bool AudioSystem::IsPlaying(int channel, uint64_t owner) {
  if (!Owns(channel, owner)) return false;
  return channel == kStream ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

void AudioSystem::Halt(int channel, uint64_t owner) {
  if (!IsPlaying(channel, owner)) return;
  if (channel == kStream)
    Mix_HaltMusic();
  else
    Mix_HaltChannel(channel);
}

void AudioSystem::SetVolume(int channel, uint64_t owner, int level) {
  if (!IsPlaying(channel, owner)) return;
  if (channel == kStream)
    Mix_VolumeMusic(level);
  else
    Mix_Volume(channel, level);
}

// SDL_mixer reports a paused sound as playing, so the check lets a resume through.
void AudioSystem::Pause(int channel, uint64_t owner, bool paused) {
  if (!IsPlaying(channel, owner)) return;
  if (channel == kStream)
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  else
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

int AudioSystem::TimesHeard(const std::string& clipName) {
  // find adds no entry for a name that was not heard, as [] would.
  const auto found = state().heard.find(clipName);
  return found == state().heard.end() ? 0 : found->second;
}

}  // namespace engine
