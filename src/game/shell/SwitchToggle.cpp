/*
 * Ties a toggle to the saved sound setting, to its own look and to the sound manager. Awake
 * records the authored off look, restores the saved state and then subscribes; from there OnSwitch
 * applies each change.
 */
#include "game/shell/SwitchToggle.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GamePreference.h"
#include "game/shell/SoundManager.h"

namespace game {

void SwitchToggle::Awake() {
  toggle = GetComponent<engine::Toggle>();
  if (!toggle || !uiHandleRectTransform) return;
  handlePosition = uiHandleRectTransform->anchoredPosition;
  if (engine::GameObject* track = uiHandleRectTransform->gameObject()->parent())
    backgroundImage = track->GetComponent<engine::Image>();
  if (backgroundImage) backgroundDefaultColor = backgroundImage->sprite;
  // Music is on until the player turns it off.
  const bool saved = engine::PlayerPrefs::HasKey(GamePreference::SoundToggle);
  toggle->SetIsOnWithoutNotify(saved ? GamePreference::GetSoundToggle() : true);
  switchHandle = toggle->onValueChanged.AddListener(this, &SwitchToggle::OnSwitch);
  // Restoring the state raised no event, so an on start is applied by hand. An off start already
  // matches the authored look.
  if (toggle->isOn()) OnSwitch(true);
}

void SwitchToggle::OnDestroy() {
  if (toggle) toggle->onValueChanged.RemoveListener(switchHandle);
}

void SwitchToggle::OnSwitch(bool on) {
  GamePreference::SetSoundToggle(on);
  // Both coordinates are negated: an off position of (-30, 0) gives (30, 0) when on.
  if (uiHandleRectTransform) uiHandleRectTransform->anchoredPosition = on ? -handlePosition : handlePosition;
  if (backgroundImage) backgroundImage->sprite = on ? backgroundActiveColor : backgroundDefaultColor;
  if (iconSound) iconSound->sprite = on ? iconSoundOn : iconSoundOff;
  if (SoundManager::instance) SoundManager::instance->OnOffSound(on);
}

}  // namespace game
