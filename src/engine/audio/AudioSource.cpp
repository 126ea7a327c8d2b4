/*
 * Keeps the game's idea of playing apart from what the mixer does. Play raises playing_ and asks
 * for a channel; if the device is still opening, Update asks again once that has ended. Each play
 * and each one-shot takes a fresh owner number, so a channel number kept after its sound has ended
 * cannot touch a later sound there. Update also notices finished sounds and passes on volume
 * changes.
 */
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
  StartOnDevice();
}

// A clip played before the device is open starts once it is (the music, at the first frames).
void AudioSource::StartOnDevice() {
  channel_ = streamed ? AudioSystem::PlayStream(clip->file(), loop, owner_)
                      : AudioSystem::PlayOn(clip->Samples(), loop, owner_);
  waitingForDevice_ = channel_ == AudioSystem::kSilent && AudioSystem::IsOpening();
  // Level gives 0 or more, so -1 makes ApplyVolume set the level: the mixer channel may still hold
  // the last sound's volume.
  appliedVolume_ = -1;
  ApplyVolume();
}

void AudioSource::Stop() {
  AudioSystem::Halt(channel_, owner_);
  channel_ = AudioSystem::kSilent;
  playing_ = false;
  waitingForDevice_ = false;
  for (const Shot& shot : shots_) AudioSystem::Halt(shot.channel, shot.owner);
  shots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale) {
  const int level = Level(volumeScale);
  if (!shot || level <= 0) return;
  AudioSystem::CountHeard(shot->name());
  const uint64_t owner = AudioSystem::NewOwner();
  const int channel = AudioSystem::PlayOn(shot->Samples(), false, owner);
  AudioSystem::SetVolume(channel, owner, level);
  // A shot that gets no channel is dropped and not tried again later, unlike the clip.
  if (channel != AudioSystem::kSilent) shots_.push_back({channel, owner});
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (channel_ == AudioSystem::kSilent) return true;  // silent: no device, so no end to hear
  return AudioSystem::IsPlaying(channel_, owner_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  // If the opening failed, this runs once more, stays silent and stops waiting; playing_ stays
  // true.
  if (waitingForDevice_ && !AudioSystem::IsOpening() && clip) StartOnDevice();
  if (channel_ != AudioSystem::kSilent && !AudioSystem::IsPlaying(channel_, owner_)) {
    channel_ = AudioSystem::kSilent;
    playing_ = false;
  }
  std::erase_if(shots_, [this](const Shot& shot) {
    if (mute) AudioSystem::Halt(shot.channel, shot.owner);
    return mute || !AudioSystem::IsPlaying(shot.channel, shot.owner);
  });
  ApplyVolume();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// While the game is paused (minimised, or an advert on screen) its sound holds too.
void AudioSource::OnApplicationPause(bool paused) {
  AudioSystem::Pause(channel_, owner_, paused);
  for (const Shot& shot : shots_) AudioSystem::Pause(shot.channel, shot.owner, paused);
}

int AudioSource::Level(float scale) const {
  if (mute) return 0;
  // Clamped before scaling: volume 0.5 with scale 0.5 gives 0.25 of 128, so 32, and a product of 3
  // gives 128.
  return static_cast<int>(std::lround(std::clamp(volume * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::ApplyVolume() {
  const int level = Level();
  if (level == appliedVolume_ || !AudioSystem::IsPlaying(channel_, owner_)) return;
  AudioSystem::SetVolume(channel_, owner_, level);
  appliedVolume_ = level;
}

}  // namespace engine
