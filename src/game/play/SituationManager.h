#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Situation;

// The one way in from buttons and items to the level's Situation, which sits on the first child
// of this object.
class SituationManager : public engine::Component {
 public:
  static inline engine::Ref<SituationManager> instance;

  void Awake() override;
  void Start() override;

  void StartSituation();
  void AnimationCorrect();
  void AnimationFail();
  void ResetStateAnimationSituation();
  void ResetStateAnimationToFirstSituation();

 private:
  engine::Ref<Situation> situation;
};

}  // namespace game
