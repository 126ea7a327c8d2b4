#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The app object: lives for the whole run, sets the frame rate and answers whether the network
// can be reached.
class GameManager : public engine::Component {
 public:
  static inline engine::Ref<GameManager> instance;

  void Awake() override;
  void Start() override;
  bool CheckInternet();
};

}  // namespace game
