/*
 * Creates placed UI objects and dresses them with images and text. Place or Fill comes first and
 * gives an object its rectangle; Panel, Circle and Label then add a component to it. Panel and
 * Circle draw their sprites from the rectangle's sizeDelta at that moment, so a later resize
 * doesn't redraw the shapes.
 */
#include "game/scenes/UiParts.h"

#include <algorithm>

namespace game {

using engine::Vector2;

engine::GameObject* UiParts::Place(const std::string& name, engine::GameObject* parent, Vector2 anchor, Vector2 pivot,
                                   Vector2 position, Vector2 size) {
  // A null parent makes a root object; Fill, in contrast, requires a parent.
  engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
  engine::RectTransform* rect = RectOf(object);
  // With both anchors on one point, sizeDelta is the object's full size rather than a difference
  // from its parent's.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->pivot = pivot;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return object;
}

engine::GameObject* UiParts::Fill(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent->transform());
  engine::RectTransform* rect = RectOf(object);
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // The anchors span the parent, so a zero delta means exactly the parent's size. Panel and Circle
  // would read that zero as their size, so they belong on objects from Place.
  rect->sizeDelta = {0, 0};
  return object;
}

engine::RectTransform* UiParts::RectOf(engine::GameObject* object) {
  // Null for an object whose transform is not a RectTransform.
  return dynamic_cast<engine::RectTransform*>(object->transform());
}

engine::VectorShape UiParts::Rounded(float x, float y, float width, float height, float radius, engine::Color color) {
  engine::VectorShape shape = engine::VectorShape::Rect(x, y, width, height, color);
  shape.kind = engine::VectorShape::Kind::RoundedRectangle;
  shape.radius = radius;
  return shape;
}

std::shared_ptr<const engine::Sprite> UiParts::Picture(const std::string& name, Vector2 size,
                                                       std::vector<engine::VectorShape> shapes) {
  return engine::Sprite::FromShapes(name, size.x, size.y, {0.5f, 0.5f}, std::move(shapes));
}

// The panel's sprite is made at the panel's own size so its corners stay round; the colour
// is the image's, so the same panel can be tinted and faded.
engine::Image* UiParts::Panel(engine::GameObject* object, engine::Color color, float radius, bool shadow) {
  const Vector2 size = RectOf(object)->sizeDelta;
  // The shadow takes a tenth of the height, at most 12: a panel 80 high gives 8, one 200 high
  // gives 12. The body is shortened by the same amount, so body and shadow together still fit the
  // object's size.
  const float drop = shadow ? std::min(12.0f, size.y / 10) : 0;
  std::vector<engine::VectorShape> shapes;
  if (shadow) shapes.push_back(Rounded(0, 0, size.x, size.y - drop, radius, {kShade.r, kShade.g, kShade.b, kShade.a}));
  // Added after the shadow to lie over it, and white so that the image's colour alone sets the
  // tint.
  shapes.push_back(Rounded(0, drop, size.x, size.y - drop, radius, engine::Color::White()));
  engine::Image* image = object->AddComponent<engine::Image>();
  image->sprite = Picture(object->name() + "Panel", size, std::move(shapes));
  image->color = color;
  return image;
}

engine::Image* UiParts::Circle(engine::GameObject* object, engine::Color color) {
  const Vector2 size = RectOf(object)->sizeDelta;
  engine::Image* image = object->AddComponent<engine::Image>();
  image->sprite = Picture(object->name() + "Circle", size, {engine::VectorShape::Ellipse(0, 0, size.x, size.y, engine::Color::White())});
  image->color = color;
  return image;
}

engine::Text* UiParts::Label(engine::GameObject* object, const std::string& text, int fontSize, engine::Color color,
                             engine::TextAnchor alignment) {
  engine::Text* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  // Text lets taps through, so a label on a button doesn't block it.
  label->raycastTarget = false;
  return label;
}

}  // namespace game
