#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace sdk {

// Small builders for the stand-ins' own screens (the house adverts), drawn with the engine's UI.
class UiBits {
 public:
  // A root canvas at that sorting order, kept across scene loads like an SDK's own window.
  static engine::GameObject* Canvas(const std::string& name, int sortingOrder);
  // A child rectangle: anchors as fractions of the parent, then size and offset in canvas units.
  static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchorMin,
                                  engine::Vector2 anchorMax, engine::Vector2 size, engine::Vector2 position = {});
  // The same with a plain-coloured image.
  static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchorMin,
                                 engine::Vector2 anchorMax, engine::Vector2 size, engine::Color color,
                                 engine::Vector2 position = {});
  // A label that fills its parent.
  static engine::GameObject* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                                   int fontSize, engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  static engine::RectTransform* RectOf(engine::GameObject* object);
};

}  // namespace sdk
