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

// Each group marks the ends of its situations; a level of one situation has nothing to mark,
// and the bar's own end says when it is won.
void CorrectProgress::SetProgressGroupQuestion() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || level->numberOfSituation < 1 || level->numberOfSituation > 3) return;
  if (groupQuestion1) groupQuestion1->SetActive(level->numberOfSituation == 2);
  if (groupQuestion2) groupQuestion2->SetActive(level->numberOfSituation == 3);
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
