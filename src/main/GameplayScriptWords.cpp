#include "main/GameplayScriptWords.h"

#include "engine/core/GameObject.h"
#include "game/items/Item.h"
#include "main/StateSnapshot.h"

namespace game {

void GameplayScriptWords::ListIn(StateSnapshot& snapshot) {
  snapshot.AddListedKind([](const engine::GameObject& object) { return object.GetComponent<Item>() != nullptr; });
}

}  // namespace game
