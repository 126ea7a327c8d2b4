#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The counter of correct drops on the answer slot; its label is the text on child 0.
class GroupTextAnswer : public engine::Component {
 public:
  engine::Ref<engine::Text> txtAnswerCorrect;

  void Start() override;
  void SetTextAnswerCorrect();
};

}  // namespace game
