#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/time/Routine.h"
#include "game/data/ItemData.h"

namespace game {

class Item;

// The item bar: on the first frame it creates the level's items and hides them; when the story
// reaches a choice it offers the current situation's items (two at most); after the story has
// played the answer it shows the verdict on the chosen item and clears the choice.
class ItemManager : public engine::Component {
 public:
  static inline engine::Ref<ItemManager> instance;

  int numberItem = 0;
  std::vector<engine::ObjectTemplate> listTemp;
  std::vector<engine::Ref<engine::GameObject>> listItem;  // creation order
  std::vector<engine::Ref<Item>> listItemChoice;          // offered now, in offer order
  std::vector<std::shared_ptr<const ItemData>> listItemData;
  engine::ObjectTemplate item;
  engine::Ref<engine::GameObject> groupChoiceItemAnswer;  // its layout arranges the items

  void Awake() override;
  void Start() override;

  void ShowItemsChoice();
  // Tick or cross on the chosen item, then the offer shrinks away; a failure then opens the
  // end-of-game popup (`isGameOver`) or replays the level (`isReplay`).
  void ShowItemStatus(bool isGameOver, bool isReplay);
  void ButtonInteract(bool interact);
  void ItemSelected();
  void ResetItemSelect();
  void HideItems();

 private:
  void CreateItems();
  void LoadDataItem();
  engine::Routine IEShowItemStatus(bool isGameOver, bool isReplay);
  void ShrinkAway(Item& offered);

  std::string itemsPath = "GameData/ItemData/Level";
};

}  // namespace game
