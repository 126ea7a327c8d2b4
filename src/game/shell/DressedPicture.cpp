/*
 * Picks between two preloaded sprites by skin name; an object without an Image is left unchanged.
 */
#include "game/shell/DressedPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void DressedPicture::Wear(const std::string& skin) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = skin == "vay2" ? secondDress : firstDress;
}

}  // namespace game
