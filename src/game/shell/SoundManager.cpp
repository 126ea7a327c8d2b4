#include "game/shell/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GamePreference.h"

namespace game {

// A later copy leaves, so the music plays on without a restart.
void SoundManager::Awake() {
  if (instance) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

// The saved setting is read once a run; afterwards only the sound switch changes it.
void SoundManager::Start() {
  musicSource = GetComponent<engine::AudioSource>();
  if (engine::PlayerPrefs::HasKey(GamePreference::SoundToggle) && !GamePreference::GetSoundToggle()) SetMuted(true);
  StartCoroutine(IEStartMusic());
}

engine::Routine SoundManager::IEStartMusic() {
  co_await engine::NextFrame();
  if (musicSource && !musicSource->isPlaying()) musicSource->Play();
}

void SoundManager::OnOffSound(bool mute) { SetMuted(!mute); }

void SoundManager::Play(SoundEffect effect) {
  SoundManager* manager = instance.get();
  if (!manager || !manager->effectsSource) return;
  manager->effectsSource->PlayOneShot(manager->effects[IndexOf(effect)]);
}

void SoundManager::SetMuted(bool muted) {
  if (musicSource) musicSource->mute = muted;
  if (effectsSource) effectsSource->mute = muted;
}

}  // namespace game
