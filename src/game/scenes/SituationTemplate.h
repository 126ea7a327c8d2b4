#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

// A level's situation object: the SituationManager on the root and, on its first child, the
// level's skeleton with the Situation that tells its story. The skeleton is the one the level
// being loaded names.
class SituationTemplate {
 public:
  static constexpr const char* kName = "Situation";

  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);

 private:
  static engine::ParticleSystem* BuildRain(engine::GameObject* root);
};

}  // namespace game
