#include "game/items/CorrectProgress.h"

#include <string>

#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"

namespace game {

namespace {

// The marker groups show after the bar's first frame, once the level is known to every part.
constexpr double kGroupDelay = 0.1;

}  // namespace

void CorrectProgress::Start() {
  slider = GetComponent<engine::Slider>();
  groupQuestion1 = engine::GameObject::Find("GroupQuestion1");
  groupQuestion2 = engine::GameObject::Find("GroupQuestion2");
  txtCurrentLevel = TextNamed("TextCurrentLevel");
  txtNextLevel = TextNamed("TextNextLevel");
  Invoke(&CorrectProgress::SetProgressGroupQuestion, kGroupDelay);
}

engine::Text* CorrectProgress::TextNamed(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

void CorrectProgress::SetProgressGroupQuestion() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || (level->numberOfSituation != 2 && level->numberOfSituation != 3)) return;
  const bool three = level->numberOfSituation == 3;
  if (groupQuestion1) groupQuestion1->SetActive(!three);
  if (groupQuestion2) groupQuestion2->SetActive(three);
}

void CorrectProgress::SetTextLevel() {
  GameplayController* controller = GameplayController::Instance.get();
  if (!controller) return;
  if (txtNextLevel) txtNextLevel->text = std::to_string(controller->nextLevelUnlock);
  if (txtCurrentLevel) txtCurrentLevel->text = std::to_string(controller->nextLevelUnlock - 1);
  if (controller->txtLevel && txtCurrentLevel) controller->txtLevel->text = "Level " + txtCurrentLevel->text;
}

void CorrectProgress::SetSilderValue() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!slider || !level || level->numberOfSituation <= 0) return;
  slider->SetValue(slider->value() + 1.0f / static_cast<float>(level->numberOfSituation));
}

void CorrectProgress::ResetSilderValue() {
  if (slider) slider->SetValue(0);
}

}  // namespace game
