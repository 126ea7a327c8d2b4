#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace game {

// The sound switch. It is authored in its off look; switched on, its handle slides to the
// mirrored position and the background and icon take their on sprites. Every change is saved
// and passed to the sound manager, which mutes or plays music and effects alike.
class SwitchToggle : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> uiHandleRectTransform;  // authored at the off position
  std::shared_ptr<const engine::Sprite> backgroundActiveColor;  // a sprite, despite the name
  std::shared_ptr<const engine::Sprite> iconSoundOn;
  std::shared_ptr<const engine::Sprite> iconSoundOff;
  engine::Ref<engine::Image> iconSound;
  engine::Ref<engine::Image> backgroundImage;
  std::shared_ptr<const engine::Sprite> backgroundDefaultColor;
  engine::Ref<engine::Toggle> toggle;
  engine::Vector2 handlePosition;

  void Awake() override;
  void OnDestroy() override;

  void OnSwitch(bool on);

 private:
  engine::UiEvent<bool>::Handle switchHandle = 0;
};

}  // namespace game
