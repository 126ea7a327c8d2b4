#include "game/scenes/GameScenes.h"

#include "game/scenes/GameplayScene.h"
#include "game/scenes/ItemTemplate.h"
#include "game/scenes/SituationTemplate.h"

namespace game {

void RegisterTemplates() {
  ItemTemplate::Register();
  SituationTemplate::Register();
}

void RegisterScenes() { GameplayScene::Register(); }

}  // namespace game
