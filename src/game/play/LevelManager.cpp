#include "game/play/LevelManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/AppData.h"
#include "game/data/GamePreference.h"
#include "game/shell/TransitionLevel.h"

namespace game {

namespace {

// Level 1 is always authored, so it is where play goes when the chosen record cannot be read.
constexpr int kFallbackLevel = 1;

}  // namespace

void LevelManager::Awake() {
  if (!Instance) Instance = this;
  if (!test) GetCurrentLevel();
  nameScene = engine::SceneManager::GetActiveScene().name;
  LoadLevelData();
  if (levelData) engine::Instantiate(situationPrefab);
}

void LevelManager::Start() {
  if (TransitionLevel::instance) TransitionLevel::instance->CommingSoonStatus(currentLevel);
}

bool LevelManager::IsCorrectAnswer(const std::string& name) const {
  for (const auto& sprite : *listAnswerCorrect)
    if (sprite && sprite->name() == name) return true;
  return false;
}

// A saved level always wins, so a restart resumes where the player was.
void LevelManager::GetCurrentLevel() {
  currentLevel = engine::PlayerPrefs::HasKey(GamePreference::CurrentLevel) ? GamePreference::GetCurrentLevel()
                                                                           : AppData::level;
}

// A level whose record cannot be read (a saved level beyond the last authored one, a broken
// file) cannot be played; level 1 is played instead and the saved keys are left alone.
void LevelManager::LoadLevelData() {
  std::string error;
  levelData = engine::Resources::TryLoad<LevelData>(LevelPath(currentLevel), error);
  if (!levelData && currentLevel != kFallbackLevel) {
    engine::Debug::LogError("Level " + std::to_string(currentLevel) + " cannot be played (" + error +
                            "); playing level " + std::to_string(kFallbackLevel) + " instead.");
    currentLevel = kFallbackLevel;
    levelData = engine::Resources::TryLoad<LevelData>(LevelPath(currentLevel), error);
  }
  if (!levelData) {
    engine::Debug::LogError("Level " + std::to_string(currentLevel) + " cannot be played (" + error + ").");
    return;
  }
  situationNumber = 1;
  numberOfSituation = levelData->numberOfSituation;
  sex = levelData->sex;
  listAnswerCorrect = std::shared_ptr<const SpriteList>(levelData, &levelData->listAnswerCorrect);
  situationPrefab = levelData->situationPrefab;
}

}  // namespace game
