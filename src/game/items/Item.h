#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ItemData.h"
#include "game/data/SituationNumber.h"

namespace game {

class Situation;

// One icon of the item bar. Its identity is its record's name: it is a right answer when one of
// the level's correct-answer sprites has exactly that name. Expects its button and background
// image on its own object and three children: the icon, the tick and the cross.
class Item : public engine::Component {
 public:
  std::shared_ptr<const ItemData> itemData;
  SituationNumber situationNumber = SituationNumber::Situation1;
  bool isSelected = false;
  engine::Ref<Situation> situation;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> iconCorrect;
  engine::Ref<engine::Image> iconFail;
  engine::Ref<engine::Button> btnItem;

  void Start() override;
  void OnDisable() override;

  bool CheckItemAnswer() const;
  void AnimationItemChoice(engine::GameObject& iconStatus);
  void StatusItemUnChoice(uint8_t alpha);
  void ResetItemToDefault();

 private:
  void OnClickItem();
  void SetSkinAtLevel3Female();

  std::string name;
};

}  // namespace game
