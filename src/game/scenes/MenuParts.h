#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The pieces of the menus and popups, drawn with the interface sprites of Sprites/UI (made by
// tools/ui/make_ui_sprites.py): pill and round buttons with white labels and icons, cards on
// a dimmed screen, and full-screen covers.
class MenuParts {
 public:
  static constexpr engine::Color kDim = engine::Color::FromBytes(0x2b, 0x2d, 0x42, 150);
  static constexpr engine::Color kCover = engine::Color::FromBytes(0xff, 0xd6, 0xe0);
  static constexpr engine::Color kOrange = engine::Color::FromBytes(0xff, 0xb7, 0x03);
  static constexpr engine::Color kTrack = engine::Color::FromBytes(0xe9, 0xec, 0xef);

  // Sprites/UI/<name>; null with an error line when it is missing.
  static std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name);
  // An image showing the interface sprite at the object's size.
  static engine::Image* Picture(engine::GameObject* object, const std::string& sprite, bool takesTaps = false);

  // A pill button of the sprite's native size with a white label as its first child.
  static engine::Button* PillButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, const std::string& sprite, const std::string& label,
                                    int fontSize = 76);
  // A round button with a white icon as its first child.
  static engine::Button* RoundButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                     engine::Vector2 position, const std::string& sprite, const std::string& icon);
  // A full-screen image of one colour that catches every tap under it.
  static engine::Image* Cover(const std::string& name, engine::GameObject* parent, engine::Color color);
  // A bold label with a dark outline, readable over any scenery.
  static engine::Text* OutlinedLabel(engine::GameObject* object, const std::string& text, int fontSize);
};

}  // namespace game
