#include "game/scenes/SituationTemplate.h"

#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/play/SituationManager.h"

namespace game {

void SituationTemplate::Register() { engine::Templates::Register(kName, &SituationTemplate::Build); }

engine::GameObject* SituationTemplate::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(kName, parent);
  root->AddComponent<SituationManager>();
  engine::GameObject* story = engine::GameObject::Create("SituationAnimation", root->transform());
  auto* skeleton = story->AddComponent<engine::SkeletonAnimation>();
  const LevelManager* level = LevelManager::Instance.get();
  if (level && level->levelData && level->levelData->situationDataAsset)
    skeleton->Initialize(level->levelData->situationDataAsset);
  story->AddComponent<Situation>();
  return root;
}

}  // namespace game
