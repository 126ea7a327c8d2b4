/*
 * Builds the object tree a level's situation runs on, from a function registered under the
 * template's name. Build asks the current LevelManager which skeleton to load, so the level's data
 * has to be set before the template is created. The rain is made here too and handed to the
 * Situation through its rainFX field.
 */
#include "game/scenes/SituationTemplate.h"

#include "engine/core/Templates.h"
#include "engine/fx/ParticleSystem.h"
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
  // Without a level, its data or a skeleton asset, the animation stays uninitialised, but the
  // whole tree is still built.
  if (level && level->levelData && level->levelData->situationDataAsset)
    skeleton->Initialize(level->levelData->situationDataAsset);
  story->AddComponent<Situation>()->rainFX = BuildRain(root);
  return root;
}

// A wide curtain of rain over the whole story, still until level 8 starts it.
engine::ParticleSystem* SituationTemplate::BuildRain(engine::GameObject* root) {
  engine::GameObject* object = engine::GameObject::Create("RainFX", root->transform());
  // At speed 16 for 1.4 a drop falls 22.4, from y 9 to about -13.4.
  object->transform()->localPosition = {30, 9, 0};
  auto* rain = object->AddComponent<engine::ParticleSystem>();
  rain->duration = 5;
  rain->emissionRate = 400;
  rain->lifetime = 1.4f;
  rain->velocity = {-2, -16, 0};
  rain->velocitySpread = {0.5f, 2, 0};
  rain->spawnArea = {90, 0};
  rain->color = engine::Color::FromBytes(0x6c, 0x8e, 0xbf, 200);
  rain->sortingOrder = 10;
  return rain;
}

}  // namespace game
