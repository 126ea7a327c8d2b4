#pragma once

#include "engine/core/Component.h"

namespace game {

// The light tap sound of a control: played when its button on the same object is clicked or
// its switch is turned. A control that refuses the tap (not interactable) makes none.
class TapSound : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
