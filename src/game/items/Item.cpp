/*
 * Takes one item from setup to verdict. Start reads its record and wires the button; a tap marks
 * the item, locks the bar through the item manager and lets the name check choose which story
 * animation plays. The tick or cross waits until the manager calls AnimationItemChoice, and
 * ResetItemToDefault later clears it for the next offer.
 */
#include "game/items/Item.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/ads/GameAnalytics.h"
#include "game/items/ItemManager.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/play/SituationManager.h"

namespace game {

namespace {

engine::Image* ImageOfChild(const engine::GameObject& object, size_t index) {
  engine::GameObject* child = object.child(index);
  return child ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void Item::Start() {
  btnItem = GetComponent<engine::Button>();
  icon = ImageOfChild(*gameObject(), 0);
  iconCorrect = ImageOfChild(*gameObject(), 1);
  iconFail = ImageOfChild(*gameObject(), 2);
  situation = engine::FindObjectOfType<Situation>();
  if (itemData) name = itemData->name;
  if (icon && itemData) {
    icon->sprite = itemData->icon;
    icon->SetNativeSize();
  }
  if (btnItem) btnItem->onClick.AddListener(this, &Item::OnClickItem);
}

// The manager hides each new item straight after handing it its record, and that hide copies the
// number ShowItemsChoice filters on. Without it the item would still count as Situation1.
void Item::OnDisable() {
  if (itemData) situationNumber = itemData->situationNumber;
}

void Item::OnClickItem() {
  // Set before ItemSelected runs, because that call dims each offered item not marked as selected
  // and would otherwise fade the tapped one too.
  isSelected = true;
  if (ItemManager* items = ItemManager::instance.get()) {
    items->ButtonInteract(false);
    items->ItemSelected();
  }
  if (btnItem) engine::DOScale(btnItem->transform(), {1, 1, 0}, 0.2f);
  SituationManager* situationManager = SituationManager::instance.get();
  if (CheckItemAnswer()) {
    if (situationManager) situationManager->AnimationCorrect();
    SetSkinAtLevel3Female();
    engine::Debug::Log("Correct");
  } else {
    if (situationManager) situationManager->AnimationFail();
    engine::Debug::Log("Wrong");
    GameAnalytics::LevelFail();
  }
}

// Whatever situation it is offered in, an item is right when its record is named after one of
// the level's correct-answer sprites.
bool Item::CheckItemAnswer() const {
  return LevelManager::Instance && LevelManager::Instance->IsCorrectAnswer(name);
}

// Level 1 lets the girl pick her dress; she keeps it in every later level.
void Item::SetSkinAtLevel3Female() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || level->currentLevel != 1 || !situation) return;
  if (name == "Dress1") situation->SetSkinFemale("vay1");
  if (name == "Dress2") situation->SetSkinFemale("vay2");
}

void Item::AnimationItemChoice(engine::GameObject& iconStatus) {
  if (btnItem) engine::DOPunchScale(btnItem->transform(), {0.2f, 0.2f, 0}, 0.3f, 10, 1);
  iconStatus.SetActive(true);
  // The verdict ends the selection, so the item starts unselected when it is offered again.
  isSelected = false;
}

// The alpha is a byte on a white tint: 128 shows background and icon at about half opacity, 255
// restores them fully.
void Item::StatusItemUnChoice(uint8_t alpha) {
  const engine::Color color = engine::Color::FromBytes(255, 255, 255, alpha);
  if (engine::Image* background = btnItem ? btnItem->GetComponent<engine::Image>() : nullptr) background->color = color;
  if (icon) icon->color = color;
}

void Item::ResetItemToDefault() {
  StatusItemUnChoice(255);
  if (iconFail && iconFail->gameObject()->activeInHierarchy()) iconFail->gameObject()->SetActive(false);
  if (iconCorrect && iconCorrect->gameObject()->activeInHierarchy()) iconCorrect->gameObject()->SetActive(false);
}

}  // namespace game
