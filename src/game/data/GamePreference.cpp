/*
 * Reads and writes the player's saved settings and progress through PlayerPrefs, each getter using
 * the same key as its setter.
 */
#include "game/data/GamePreference.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

void GamePreference::SetSoundToggle(bool unlock) { PlayerPrefs::SetInt(SoundToggle, unlock ? 1 : 0); }
bool GamePreference::GetSoundToggle() { return PlayerPrefs::GetInt(SoundToggle) == 1; }

// Each level has its own key, the prefix and the plain number: level 3 is saved under
// "LevelUnlock3". GetLevelUnlock must build it the same way, or saved unlocks would no longer be
// found.
void GamePreference::SetLevelUnlock(int level, bool unlock) {
  PlayerPrefs::SetInt(LevelUnLock + std::to_string(level), unlock ? 1 : 0);
}
bool GamePreference::GetLevelUnlock(int level) { return PlayerPrefs::GetInt(LevelUnLock + std::to_string(level)) == 1; }

// Stored as given, with no range check here or in the getter.
void GamePreference::SetCurrentLevelSelect(int currentLevelSelect) {
  PlayerPrefs::SetInt(CurrentLevelSelect, currentLevelSelect);
}
int GamePreference::GetCurrentLevelSelect() { return PlayerPrefs::GetInt(CurrentLevelSelect); }

void GamePreference::SetCurrentLevel(int currentLevel) { PlayerPrefs::SetInt(CurrentLevel, currentLevel); }
int GamePreference::GetCurrentLevel() { return PlayerPrefs::GetInt(CurrentLevel); }

void GamePreference::SetSkinFemale(const std::string& skin) { PlayerPrefs::SetString(SkinFemale, skin); }
std::string GamePreference::GetSkinFemale() { return PlayerPrefs::GetString(SkinFemale); }

void GamePreference::SetHintShown(bool shown) { PlayerPrefs::SetInt(HintShown, shown ? 1 : 0); }
bool GamePreference::GetHintShown() { return PlayerPrefs::GetInt(HintShown) == 1; }

}  // namespace game
