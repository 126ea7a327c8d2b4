#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The level's progress bar: one step per won situation, the numbers of this level and the
// next beside it, and the marker group that matches the level's number of situations.
class CorrectProgress : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> groupQuestion1;  // markers of a two-situation level
  engine::Ref<engine::GameObject> groupQuestion2;  // markers of a three-situation level
  engine::Ref<engine::Text> txtCurrentLevel;
  engine::Ref<engine::Text> txtNextLevel;

  void Start() override;

  // Called by the Gameplay controller on its first frame, perhaps before this component's own,
  // so it writes through the authored labels.
  void SetTextLevel();
  void SetSilderValue();
  void ResetSilderValue();

 private:
  void SetProgressGroupQuestion();
  static engine::Text* TextNamed(const char* objectName);
};

}  // namespace game
