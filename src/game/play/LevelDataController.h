#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A boot object that outlives scene loads and opens the Gameplay scene on its first frame.
class LevelDataController : public engine::Component {
 public:
  static inline engine::Ref<LevelDataController> instance;

  void Awake() override;
  void Start() override;
};

}  // namespace game
