#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/shell/SoundEffect.h"

namespace game {

// The game's sound: one music source for the whole run, created with the first scene, and the
// effects; the saved sound setting mutes both.
class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> musicSource;    // on the same object
  engine::Ref<engine::AudioSource> effectsSource;  // authored: plays the effects
  std::array<std::shared_ptr<const engine::AudioClip>, kSoundEffectFiles.size()> effects;  // authored

  void Awake() override;
  void Start() override;

  // True plays the sound, false mutes it all: the argument means "sound on".
  void OnOffSound(bool mute);
  // Plays an effect through the registered manager; without one (a scene built on its own)
  // nothing plays.
  static void Play(SoundEffect effect);

 private:
  void SetMuted(bool muted);
  // The music starts once the first frame is on screen: opening its file and the sound device
  // must not hold the game's first picture.
  engine::Routine IEStartMusic();
};

}  // namespace game
