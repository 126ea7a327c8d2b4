#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Play() {
  if (!clip) return;
  Stop();
  playing_ = true;
  owner_ = AudioSystem::NewOwner();
  channel_ = AudioSystem::PlayOn(clip->Samples(), loop, owner_);
  appliedVolume_ = -1;
  ApplyVolume();
}

void AudioSource::Stop() {
  if (AudioSystem::IsPlaying(channel_, owner_)) Mix_HaltChannel(channel_);
  channel_ = -1;
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (channel_ < 0) return true;  // silent: no device, so no end to hear
  return AudioSystem::IsPlaying(channel_, owner_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (channel_ >= 0 && !AudioSystem::IsPlaying(channel_, owner_)) {
    channel_ = -1;
    playing_ = false;
  }
  ApplyVolume();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// While the game is paused (minimised, or an advert on screen) its sound holds too.
void AudioSource::OnApplicationPause(bool paused) {
  if (!AudioSystem::IsPlaying(channel_, owner_)) return;
  if (paused)
    Mix_Pause(channel_);
  else
    Mix_Resume(channel_);
}

void AudioSource::ApplyVolume() {
  if (!AudioSystem::IsPlaying(channel_, owner_)) return;
  const int level = mute ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (level == appliedVolume_) return;
  Mix_Volume(channel_, level);
  appliedVolume_ = level;
}

}  // namespace engine
