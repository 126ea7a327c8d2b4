#pragma once

#include "engine/core/Component.h"

namespace game {

// A diagnostic of the analytics events: one sent from a control wired to TestLogFireBase, and
// the SDK's level-end event whenever its object is destroyed (with its scene, for one). Only
// the diagnostic scene carries it (AnalyticsDiagnosticScene).
class Test : public engine::Component {
 public:
  void TestLogFireBase();
  void OnDestroy() override;
};

}  // namespace game
