#pragma once

#include "engine/core/Component.h"

namespace game {

// A diagnostic of the analytics events: one sent from a control wired to TestLogFireBase, and
// the SDK's level-end event whenever its object is destroyed (with its scene, for one).
class Test : public engine::Component {
 public:
  void TestLogFireBase();
  void OnDestroy() override;
};

}  // namespace game
