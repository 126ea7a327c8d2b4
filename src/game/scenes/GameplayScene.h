#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class CameraFollow;
class CorrectProgress;
class ItemManager;
class LevelManager;

// The Gameplay scene: the camera that follows the story, the level manager that loads the
// level and its situation, and the screen over it: the progress panel at the top, the answer
// slot with its counter, and the item bar at the bottom.
class GameplayScene {
 public:
  static constexpr const char* kName = "Gameplay";

  // What Build made, for a scene that adds to it (tests set a level manager's switch here,
  // before the scene wakes).
  struct Parts {
    LevelManager* levelManager;
    CameraFollow* cameraFollow;
    ItemManager* itemManager;
    CorrectProgress* correctProgress;
  };

  static void Register();
  static Parts Build();

 private:
  static CameraFollow* BuildCamera();
  static void BuildBackdrop();
  static CorrectProgress* BuildProgressPanel(engine::GameObject* canvas);
  static engine::GameObject* BuildItemBar(engine::GameObject* canvas);
  static void BuildAnswerSlot(engine::GameObject* canvas);
  static engine::GameObject* BuildMarkers(const char* name, engine::GameObject* bar, int count);
  static engine::Text* LevelBadge(const char* name, engine::GameObject* panel, float side, engine::Color color);
};

}  // namespace game
