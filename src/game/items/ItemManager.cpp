#include "game/items/ItemManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/items/Item.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

// A situation offers its first two items; the rest of its items are never shown.
constexpr size_t kMaxOffered = 2;
constexpr float kVerdictSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;
// Where a hidden item waits, so the next offer's punch grows it back from a little below size.
constexpr engine::Vector3 kHiddenScale{0.8f, 0.8f, 0};

}  // namespace

void ItemManager::Awake() {
  if (!instance) instance = this;
}

// The level manager loaded the level record on creation, before any first frame.
void ItemManager::Start() {
  CreateItems();
  LoadDataItem();
  HideItems();
}

// One item per record the level needs. A folder with fewer records than that is an authoring
// fault: the bar says so once and makes the items it can give a record.
void ItemManager::CreateItems() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || !level->levelData) return;
  const std::string folder = itemsPath + std::to_string(level->currentLevel);
  listItemData = engine::Resources::LoadAll<ItemData>(folder);
  numberItem = level->levelData->numberItem;
  if (listItemData.size() < static_cast<size_t>(numberItem)) {
    engine::Debug::LogError(folder + " holds " + std::to_string(listItemData.size()) +
                            " item records, fewer than numberItem " + std::to_string(numberItem) + " of " +
                            level->levelData->name + "; only those are offered.");
    numberItem = static_cast<int>(listItemData.size());
  }
  listTemp.assign(numberItem, item);
  engine::Transform* parent = groupChoiceItemAnswer ? groupChoiceItemAnswer->transform() : nullptr;
  for (const engine::ObjectTemplate& entry : listTemp)
    if (engine::GameObject* created = engine::Instantiate(entry, parent, false)) listItem.push_back(created);
}

// Item i takes record i (records come in the order of their file names).
void ItemManager::LoadDataItem() {
  for (size_t i = 0; i < listItem.size() && i < listItemData.size(); ++i) {
    if (!listItem[i]) continue;
    listItem[i]->SetName(listItemData[i]->name);
    if (Item* created = listItem[i]->GetComponent<Item>()) created->itemData = listItemData[i];
  }
}

void ItemManager::HideItems() {
  for (const auto& created : listItem)
    if (created) created->SetActive(false);
}

// Each offer walks the whole bar: items of other situations are hidden, and the walk stops at
// the first item of this situation that finds the choice full. Items that pop up are heard.
void ItemManager::ShowItemsChoice() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level) return;
  bool offered = false;
  for (const auto& created : listItem) {
    Item* candidate = created ? created->GetComponent<Item>() : nullptr;
    if (!candidate) continue;
    if (static_cast<int>(candidate->situationNumber) != level->situationNumber) {
      created->SetActive(false);
      continue;
    }
    if (listItemChoice.size() >= kMaxOffered) break;
    engine::DOPunchScale(created->transform(), {0.3f, 0.3f, 0}, 0.2f, 10, 1);
    created->SetActive(true);
    listItemChoice.push_back(candidate);
    offered = true;
  }
  if (offered) SoundManager::Play(SoundEffect::Appear);
}

void ItemManager::ShowItemStatus(bool isGameOver, bool isReplay) { StartCoroutine(IEShowItemStatus(isGameOver, isReplay)); }

void ItemManager::ButtonInteract(bool interact) {
  for (const auto& created : listItem)
    if (engine::Button* button = created ? created->GetComponent<engine::Button>() : nullptr) button->interactable = interact;
}

void ItemManager::ItemSelected() {
  for (const auto& offered : listItemChoice)
    if (offered && !offered->isSelected) offered->StatusItemUnChoice(128);
}

void ItemManager::ResetItemSelect() {
  for (const auto& created : listItem)
    if (created && created->activeInHierarchy())
      if (Item* shown = created->GetComponent<Item>()) shown->ResetItemToDefault();
}

engine::Routine ItemManager::IEShowItemStatus(bool isGameOver, bool isReplay) {
  for (const auto& offered : listItemChoice) {
    if (!offered) continue;
    const bool right = offered->CheckItemAnswer();
    if (right && offered->isSelected && offered->iconCorrect) {
      SoundManager::Play(SoundEffect::Right);
      offered->AnimationItemChoice(*offered->iconCorrect->gameObject());
      if (offered->iconFail) offered->iconFail->gameObject()->SetActive(false);
    }
    if (!right && offered->isSelected && offered->iconFail) {
      SoundManager::Play(SoundEffect::Wrong);
      offered->AnimationItemChoice(*offered->iconFail->gameObject());
      if (offered->iconCorrect) offered->iconCorrect->gameObject()->SetActive(false);
    }
  }
  co_await engine::WaitForSeconds(kVerdictSeconds);
  ResetItemSelect();
  for (const auto& offered : listItemChoice)
    if (offered) ShrinkAway(*offered);
  co_await engine::WaitForSeconds(kShrinkSeconds);
  GameplayController* controller = GameplayController::Instance.get();
  if (controller && isGameOver) controller->GameOver();
  if (controller && isReplay) controller->Replay();
}

void ItemManager::ShrinkAway(Item& offered) {
  engine::Ref<Item> target = &offered;
  engine::Ref<ItemManager> self = this;
  engine::DOScale(offered.transform(), {0, 0, 0}, kShrinkSeconds).OnComplete([self, target] {
    if (target) {
      target->transform()->localScale = kHiddenScale;
      target->gameObject()->SetActive(false);
    }
    if (self) self->listItemChoice.clear();
  });
}

}  // namespace game
