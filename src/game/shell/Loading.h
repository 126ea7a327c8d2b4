#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// The first scene's one job: fill the loading bar over a second, then open the Gameplay scene.
class Loading : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;

  void Start() override;
};

}  // namespace game
