/*
 * Writes the level's count of correct drops into a label, on the first frame and again each time
 * the answer slot has raised the count.
 */
#include "game/items/GroupTextAnswer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/play/LevelManager.h"

namespace game {

void GroupTextAnswer::Start() {
  if (engine::GameObject* label = gameObject()->child(0)) txtAnswerCorrect = label->GetComponent<engine::Text>();
  SetTextAnswerCorrect();
}

void GroupTextAnswer::SetTextAnswerCorrect() {
  if (txtAnswerCorrect && LevelManager::Instance)
    txtAnswerCorrect->text = std::to_string(LevelManager::Instance->numberAnswerCorrect);
}

}  // namespace game
