#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDropHandler.h"

namespace game {

class GroupTextAnswer;

// The answer slot: a dragged object named after one of the level's correct answers is placed
// into it and counted.
class ItemSlot : public engine::Component, public engine::IDropHandler {
 public:
  engine::Ref<GroupTextAnswer> groupTextAnswer;

  void Start() override;
  void OnDrop(engine::PointerEventData& eventData) override;
};

}  // namespace game
