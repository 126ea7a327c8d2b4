#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One level button of the map. Its number comes from the MapManager; a moment later it reads
// whether its level is unlocked and takes its look. A press starts that level afresh; a press
// on a locked level shakes its badge with the lock's knock.
class Map : public engine::Component {
 public:
  int level = 0;
  bool unlock = false;  // the template's value holds for levels with no saved key
  engine::Ref<engine::Button> btnLevel;
  engine::Ref<engine::Image> iconBtn;
  engine::Ref<engine::Text> txtLevel;

  void Start() override;

 private:
  void LoadData();
  void LoadDataLevelUnLock();
  void UnlockLevelHandle();
  void SetIconButtonMap();
  void LoadLevel();
  void ShakeLocked();

  engine::Tween shake_;
};

}  // namespace game
