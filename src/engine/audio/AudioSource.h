#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from a scene object: music, or effects. Its flags mean the same with and
// without a sound device; without one (headless, or no audio on the machine) it is silent.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the object is shown
  // Streamed from its file as it plays, never held whole: for music, which is long. The mixer
  // has one stream, so a streamed source that plays takes it over from another.
  bool streamed = false;
  // A muted source plays on, silently, so unmuting brings the sound back where it has got to.
  // Changes to mute and volume are heard from this component's next Update.
  bool mute = false;
  float volume = 1;  // 0..1

  // Plays the clip from its start (again, if it is playing). Without a clip, nothing happens.
  void Play();
  void Stop();
  // Plays `shot` once, over whatever the source plays, at the source's volume times
  // `volumeScale`: an effect. A muted source plays none (and muting it silences those
  // playing). It plays to its end unless the source stops, and holds while the game is paused.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale = 1);
  // From Play until Stop, or until a clip that does not loop has played to its end. Without a
  // device the clip's length is not known (it is never decoded), so it plays until stopped.
  bool isPlaying() const;
  // The mixer channel the clip is heard on (AudioSystem::kStream when streamed);
  // AudioSystem::kSilent while silent or stopped.
  int channel() const { return channel_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Shot {
    int channel;
    uint64_t owner;
  };

  void StartOnDevice();
  int Level(float scale = 1) const;
  void ApplyVolume();

  bool playing_ = false;  // the flag as the game sees it; the channel says what is heard
  bool waitingForDevice_ = false;  // played while the device was still opening
  int channel_ = -1;
  uint64_t owner_ = 0;
  int appliedVolume_ = -1;
  std::vector<Shot> shots_;  // one-shots still playing
};

}  // namespace engine
