#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// One button of the item bar: the Item, its Button and background on the root; the icon, the
// tick and the cross as children 0, 1 and 2. Tick and cross start hidden.
class ItemTemplate {
 public:
  static constexpr const char* kName = "Item";
  static constexpr float kSize = 220;

  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);

 private:
  static engine::GameObject* Mark(const char* name, engine::GameObject* item, bool tick);
};

}  // namespace game
