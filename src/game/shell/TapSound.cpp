/*
 * Subscribes the tap effect to whichever of a button and a toggle sits on the same object; with
 * neither, nothing is subscribed.
 */
#include "game/shell/TapSound.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/shell/SoundManager.h"

namespace game {

void TapSound::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, [] { SoundManager::Play(SoundEffect::Tap); });
  if (auto* toggle = GetComponent<engine::Toggle>())
    toggle->onValueChanged.AddListener(this, [](bool) { SoundManager::Play(SoundEffect::Tap); });
}

}  // namespace game
