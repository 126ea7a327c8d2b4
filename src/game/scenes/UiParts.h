#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace game {

// The pieces the game's screens are built from, in one look: soft rounded panels, round
// badges and dark, bold labels on a 1080 x 1920 portrait canvas.
class UiParts {
 public:
  static constexpr engine::Color kInk = engine::Color::FromBytes(0x3d, 0x40, 0x5b);
  static constexpr engine::Color kPanel = engine::Color::FromBytes(255, 255, 255, 235);
  static constexpr engine::Color kShade = engine::Color::FromBytes(0x3d, 0x40, 0x5b, 40);
  static constexpr engine::Color kTrack = engine::Color::FromBytes(0xe9, 0xec, 0xef);
  static constexpr engine::Color kFill = engine::Color::FromBytes(0xff, 0xb7, 0x03);
  static constexpr engine::Color kBadge = engine::Color::FromBytes(0xff, 0x8f, 0xab);
  static constexpr engine::Color kBadgeNext = engine::Color::FromBytes(0x8e, 0xca, 0xe6);
  static constexpr engine::Color kGood = engine::Color::FromBytes(0x43, 0xaa, 0x8b);
  static constexpr engine::Color kBad = engine::Color::FromBytes(0xf9, 0x41, 0x44);

  // Anchor and pivot points of a parent or an object, 0..1 from its bottom-left.
  static constexpr engine::Vector2 kCentre{0.5f, 0.5f};
  static constexpr engine::Vector2 kTop{0.5f, 1};
  static constexpr engine::Vector2 kBottom{0.5f, 0};
  static constexpr engine::Vector2 kTopLeft{0, 1};
  static constexpr engine::Vector2 kTopRight{1, 1};

  // A UI object placed at `position` from one point of its parent (`anchor`, 0..1), by its
  // own `pivot`, at `size` canvas units.
  static engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                   engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
  // A UI object that fills its parent.
  static engine::GameObject* Fill(const std::string& name, engine::GameObject* parent);
  static engine::RectTransform* RectOf(engine::GameObject* object);

  // A rounded panel drawn at the object's own size, with a soft shadow under it.
  static engine::Image* Panel(engine::GameObject* object, engine::Color color, float radius, bool shadow = true);
  static engine::Image* Circle(engine::GameObject* object, engine::Color color);
  static engine::Text* Label(engine::GameObject* object, const std::string& text, int fontSize,
                             engine::Color color = kInk, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

  // A picture of shapes given in pixels of a `size` box.
  static std::shared_ptr<const engine::Sprite> Picture(const std::string& name, engine::Vector2 size,
                                                       std::vector<engine::VectorShape> shapes);
  static engine::VectorShape Rounded(float x, float y, float width, float height, float radius, engine::Color color);
};

}  // namespace game
