/*
 * Makes the UI pieces that the banner and the full-screen advert are put together from. Rect
 * creates a child and places it by anchors, size and offset; Box adds a coloured image to that,
 * and Label a text stretched over its parent. Canvas makes the root they hang under.
 */
#include "sdk/standin/UiBits.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sdk {

using engine::GameObject;
using engine::Vector2;

engine::GameObject* UiBits::Canvas(const std::string& name, int sortingOrder) {
  GameObject* root = GameObject::Create<engine::RectTransform>(name);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  // The root outlives scene changes, so whoever asked for it has to destroy it.
  engine::SceneManager::DontDestroyOnLoad(root);
  return root;
}

engine::GameObject* UiBits::Rect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 size, Vector2 position) {
  GameObject* object = GameObject::Create<engine::RectTransform>(name, parent->transform());
  engine::RectTransform* rect = RectOf(object);
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  // The pivot is the middle of the anchors: {0.5, 0} for both makes a box stand on the bottom
  // centre of its parent.
  rect->pivot = {(anchorMin.x + anchorMax.x) * 0.5f, (anchorMin.y + anchorMax.y) * 0.5f};
  // Between spread anchors the size is added to the parent's span, so anchors {0, 0} and {1, 0}
  // with size {0, 160} give full width and a height of 160.
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return object;
}

engine::GameObject* UiBits::Box(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 size, engine::Color color, Vector2 position) {
  GameObject* object = Rect(name, parent, anchorMin, anchorMax, size, position);
  object->AddComponent<engine::Image>()->color = color;
  return object;
}

engine::GameObject* UiBits::Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                                  engine::Color color, engine::TextAnchor alignment) {
  GameObject* object = Rect(name, parent, {0, 0}, {1, 1}, {0, 0});
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  // Keeps the text out of hit tests, so a tap on a label reaches the button under it.
  label->raycastTarget = false;
  return object;
}

engine::RectTransform* UiBits::RectOf(GameObject* object) { return dynamic_cast<engine::RectTransform*>(object->transform()); }

}  // namespace sdk
