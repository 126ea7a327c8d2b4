#pragma once

#include <string>

namespace game {

// The one place that knows the saved keys and how their values are encoded. Booleans are stored
// as 1 and 0 and read as true only for 1.
class GamePreference {
 public:
  static inline const std::string LevelUnLock = "LevelUnlock";  // followed by the level number
  static inline const std::string CurrentLevelSelect = "CurrentLevelSelect";
  static inline const std::string CurrentLevel = "CurrentLevel";
  static inline const std::string SkinFemale = "SkinFemale";
  static inline const std::string SoundToggle = "SoundToggle";
  static inline const std::string HintShown = "HintShown";  // 1 once the first-time hint has done its work

  static void SetSoundToggle(bool unlock);
  static bool GetSoundToggle();
  static void SetLevelUnlock(int level, bool unlock);
  static bool GetLevelUnlock(int level);
  static void SetCurrentLevelSelect(int currentLevelSelect);
  static int GetCurrentLevelSelect();
  static void SetCurrentLevel(int currentLevel);
  static int GetCurrentLevel();
  static void SetSkinFemale(const std::string& skin);
  static std::string GetSkinFemale();
  static void SetHintShown(bool shown);
  static bool GetHintShown();
};

}  // namespace game
