/*
 * Registers the game's templates and scenes in two separate steps by calling each class's own
 * Register; a new template or scene needs its line here before it can be found by name.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/AnalyticsDiagnosticScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/ItemTemplate.h"
#include "game/scenes/LevelButtonTemplate.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/SituationTemplate.h"

namespace game {

void RegisterTemplates() {
  ItemTemplate::Register();
  SituationTemplate::Register();
  LevelButtonTemplate::Register();
}

void RegisterScenes() {
  LoadingScene::Register();
  GameplayScene::Register();
  MapScene::Register();
  AnalyticsDiagnosticScene::Register();
}

}  // namespace game
