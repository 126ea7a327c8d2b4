/*
 * Builds the level map as a camera, a canvas with the board and back button, and a manager object.
 * The board is built first because its grid is handed to the manager as the container for level
 * buttons. No level button is made here: the manager receives the level count, the sprites and the
 * template's name instead. The back button works apart from the manager, through the shared
 * TransitionLevel instance.
 */
#include "game/scenes/MapScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/data/GameConstant.h"
#include "game/scenes/LevelButtonTemplate.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/UiParts.h"
#include "game/shell/MapManager.h"
#include "game/shell/TransitionLevel.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr engine::Color kSky = engine::Color::FromBytes(0xcd, 0xec, 0xfb);
constexpr int kColumns = 4;
constexpr Vector2 kSpacing{16, 60};

}  // namespace

void MapScene::Register() { engine::SceneManager::RegisterScene(kName, &MapScene::Build); }

void MapScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = kSky;
  GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* grid = BuildBoard(canvas);
  BuildBackButton(canvas);

  auto* manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
  manager->levelAmount = kLevelAmount;
  manager->currentLevelSelect = 1;
  // The first sprite is the one LevelButtonTemplate already puts on a new button.
  manager->spritesButtonLevel = {MenuParts::UiSprite("LevelLocked"), MenuParts::UiSprite("LevelUnlocked"),
                                 MenuParts::UiSprite("LevelCurrent")};
  // This is a name and not an object, so LevelButtonTemplate::Register must have run before a
  // button is made from it.
  manager->btnLevel = {LevelButtonTemplate::kName};
  manager->containButtonLevel = grid;
}

// A card with the title and a grid that the buttons fill, four to a row.
GameObject* MapScene::BuildBoard(GameObject* canvas) {
  GameObject* board = UiParts::Place("Board", canvas, UiParts::kCentre, UiParts::kCentre, {0, -40}, {980, 1300});
  MenuParts::Picture(board, "MapBoard");
  // The ribbon straddles the board's top edge, from 50 above it to 130 below. The grid starts 260
  // below that edge, so the two stay apart.
  GameObject* ribbon = UiParts::Place("Ribbon", board, UiParts::kTop, UiParts::kCentre, {0, -40}, {780, 180});
  MenuParts::Picture(ribbon, "Ribbon");
  MenuParts::OutlinedLabel(UiParts::Place("TextMapTitle", ribbon, UiParts::kCentre, UiParts::kCentre, {0, 14}, {700, 150}), "Levels", 100);

  // Four cells of 220 and three gaps of 16 make 928, which fits the 980 board. In height, three
  // rows take 3 * 220 + 2 * 60 = 780 of the grid's 960, enough for 10 levels; a fourth row would
  // need 1060.
  const float width = kColumns * LevelButtonTemplate::kCell + (kColumns - 1) * kSpacing.x;
  GameObject* grid = UiParts::Place("ContainButtonLevel", board, UiParts::kCentre, UiParts::kCentre, {0, -90}, {width, 960});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {LevelButtonTemplate::kCell, LevelButtonTemplate::kCell};
  layout->spacing = kSpacing;
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  return grid;
}

// Back to the level being played: it is still saved as the current level.
void MapScene::BuildBackButton(GameObject* canvas) {
  engine::Button* back = MenuParts::RoundButton("ButtonBack", canvas, {0, 1}, {125, -125}, "RoundPink", "IconHome");
  back->onClick.AddListener(back, [] {
    // The instance is looked up at the tap, not when the scene is built. Without one the tap does
    // nothing.
    if (TransitionLevel::instance) TransitionLevel::instance->FadeTrasition(GameConstant::GAMEPLAY);
  });
}

}  // namespace game
