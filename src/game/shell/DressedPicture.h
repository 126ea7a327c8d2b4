#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

// A win picture with the girl in it, drawn once in each dress of level 1: it shows her in the
// one the story has her wear, so the level-complete panel matches the level just played.
class DressedPicture : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> firstDress;   // skin "vay1", and every other skin
  std::shared_ptr<const engine::Sprite> secondDress;  // skin "vay2"

  // Puts the drawing of that skin on the picture's image.
  void Wear(const std::string& skin);
};

}  // namespace game
