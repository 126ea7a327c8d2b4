#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The music: one source for the whole run, created with the first scene, muted or not by the
// saved sound setting.
class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::AudioSource> musicSource;  // on the same object

  void Awake() override;
  void Start() override;

  // True plays the music, false mutes it: the argument means "sound on".
  void OnOffSound(bool mute);
};

}  // namespace game
