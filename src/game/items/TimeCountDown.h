#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The countdown ring of the end-of-game popup: a full ring lasts five seconds, the number in it
// counts them down, the replay button appears when it reads 2, and at zero the level replays.
class TimeCountDown : public engine::Component {
 public:
  engine::Ref<engine::Image> iconTimeFill;  // its fill amount is the time left
  engine::Ref<engine::Text> txtTime;
  float speed = 0.2f;  // fill lost per second
  bool startCountDown = false;

  void Update() override;

  // Refills the ring.
  void SetTimeCountDown();

 private:
  void StartCountDown();
};

}  // namespace game
