#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "game/data/LevelData.h"
#include "game/data/Sex.h"

namespace game {

// Chooses the level the Gameplay scene plays, loads its record, creates its situation object and
// holds the play counters every other part of the scene reads.
class LevelManager : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

  static inline engine::Ref<LevelManager> Instance;

  std::shared_ptr<const LevelData> levelData;
  Sex sex = Sex::None;
  engine::ObjectTemplate situationPrefab;
  int currentLevel = 1;
  int situationNumber = 1;
  int numberOfSituation = 0;
  int numberAnswerCorrect = 0;  // correct drops on the answer slot
  std::string nameScene;
  // The record's own list (shared with it, not copied).
  std::shared_ptr<const SpriteList> listAnswerCorrect = std::make_shared<const SpriteList>();
  // Set in a scene to play `currentLevel` as authored, whatever is saved.
  bool test = false;

  // Creation hooks run before any first-frame hook of the scene, and the situation object is
  // created here, so every first-frame step of the scene finds it.
  void Awake() override;
  void Start() override;

  // The judgement of items and drops: ordinal, case-sensitive, against the sprites' names.
  bool IsCorrectAnswer(const std::string& name) const;

 private:
  void GetCurrentLevel();
  void LoadLevelData();
  std::string LevelPath(int level) const { return levelPath + std::to_string(level); }

  std::string levelPath = "GameData/LevelData/Level";
};

}  // namespace game
