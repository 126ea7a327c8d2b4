/*
 * Makes the pictures, buttons and outlined labels that the menu scenes share. Sprites are loaded
 * by name through UiSprite, and both button makers take their size from the loaded sprite, with a
 * fixed size when there is none. They add the tap sound but no click action, so the caller
 * attaches that to the returned button. Labels and images are returned as well, so a caller can
 * adjust them afterwards.
 */
#include "game/scenes/MenuParts.h"

#include "engine/assets/Resources.h"
#include "game/scenes/UiParts.h"
#include "game/shell/TapSound.h"

namespace game {

namespace {

// The pill sprites have a lip at the bottom; labels sit on the face above it.
constexpr float kPillLip = 14;
constexpr float kRoundLip = 12;
// The icon's share of the button's side once the lip is taken off.
constexpr float kIconShare = 0.55f;

// "ButtonPlay" carries the label "TextPlay".
std::string LabelName(const std::string& buttonName) {
  const std::string prefix = "Button";
  // rfind from position 0 matches the prefix at the start of the name and nowhere else. A name
  // without it is kept whole, so "Play" also gives "TextPlay".
  return "Text" + (buttonName.rfind(prefix, 0) == 0 ? buttonName.substr(prefix.size()) : buttonName);
}

}  // namespace

std::shared_ptr<const engine::Sprite> MenuParts::UiSprite(const std::string& name) {
  return engine::Resources::Load<engine::Sprite>("Sprites/UI/" + name);
}

engine::Image* MenuParts::Picture(engine::GameObject* object, const std::string& sprite, bool takesTaps) {
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = UiSprite(sprite);
  image->raycastTarget = takesTaps;
  return image;
}

engine::Button* MenuParts::PillButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                      engine::Vector2 position, const std::string& sprite, const std::string& label,
                                      int fontSize) {
  auto face = UiSprite(sprite);
  // The pill takes the sprite's own size, so the art is not stretched. A missing sprite still
  // leaves a button of usable size.
  const engine::Vector2 size = face ? engine::Vector2{face->width(), face->height()} : engine::Vector2{480, 170};
  engine::GameObject* object = UiParts::Place(name, parent, anchor, UiParts::kCentre, position, size);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = face;
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<TapSound>();
  // The label loses the lip's height and moves up by half of it, so its top stays level with the
  // pill's. On a 170 high pill it is 156 high and raised by 7, which leaves the 14 at the bottom
  // free.
  engine::GameObject* text =
      UiParts::Place(LabelName(name), object, UiParts::kCentre, UiParts::kCentre, {0, kPillLip / 2}, {size.x - 40, size.y - kPillLip});
  OutlinedLabel(text, label, fontSize)->outlineWidth = 3;
  return button;
}

engine::Button* MenuParts::RoundButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                       engine::Vector2 position, const std::string& sprite, const std::string& icon) {
  auto face = UiSprite(sprite);
  // The width serves for both sides, so a sprite that is not square would be drawn out of
  // proportion.
  const float side = face ? face->width() : 170;
  engine::GameObject* object = UiParts::Place(name, parent, anchor, UiParts::kCentre, position, {side, side});
  object->AddComponent<engine::Image>()->sprite = face;
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<TapSound>();
  // With a side of 170 the icon is (170 - 12) * 0.55 = 86.9 wide.
  const float iconSide = (side - kRoundLip) * kIconShare;
  Picture(UiParts::Place("Icon", object, UiParts::kCentre, UiParts::kCentre, {0, kRoundLip / 2}, {iconSide, iconSide}), icon);
  return button;
}

engine::Image* MenuParts::Cover(const std::string& name, engine::GameObject* parent, engine::Color color) {
  auto* image = UiParts::Fill(name, parent)->AddComponent<engine::Image>();
  // No sprite is set, so the colour alone fills the parent's area.
  image->color = color;
  return image;
}

engine::Text* MenuParts::OutlinedLabel(engine::GameObject* object, const std::string& text, int fontSize) {
  engine::Text* label = UiParts::Label(object, text, fontSize, engine::Color::White());
  // A default that callers may replace through the returned label: PillButton sets 3, and the
  // level number 4.
  label->outlineWidth = 6;
  label->outlineColor = UiParts::kInk;
  // Text wider than its box runs past the sides and does not wrap to a second line.
  label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  return label;
}

}  // namespace game
