#include "game/items/ItemSlot.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/items/GroupTextAnswer.h"
#include "game/play/LevelManager.h"

namespace game {

void ItemSlot::Start() { groupTextAnswer = engine::FindObjectOfType<GroupTextAnswer>(); }

// One drop is one answer, however many correct-answer sprites share the dropped name.
void ItemSlot::OnDrop(engine::PointerEventData& eventData) {
  engine::Debug::Log("Drop");
  engine::GameObject* dropped = eventData.pointerDrag.get();
  if (!dropped) return;
  engine::Debug::Log(dropped->name());
  if (!LevelManager::Instance || !LevelManager::Instance->IsCorrectAnswer(dropped->name())) return;
  dropped->transform()->SetParent(transform(), false);
  // Once placed, the answer no longer takes pointer events.
  if (engine::GameObject* picture = dropped->child(0))
    if (auto* image = picture->GetComponent<engine::Image>()) image->raycastTarget = false;
  ++LevelManager::Instance->numberAnswerCorrect;
  if (groupTextAnswer) groupTextAnswer->SetTextAnswerCorrect();
}

}  // namespace game
