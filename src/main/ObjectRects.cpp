/*
 * Looks up each named object and reports the bounds of its placement as JSON keyed by name,
 * leaving out names that have no placement.
 */
#include "main/ObjectRects.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"

namespace game {

nlohmann::json ObjectRects::Of(const nlohmann::json& names) {
  nlohmann::json rects = nlohmann::json::object();
  // Placements are read only after this, so that they match the current layout.
  engine::Canvas::UpdateLayouts();
  for (const auto& entry : names) {
    const std::string name = entry.get<std::string>();
    const engine::GameObject* object = engine::GameObject::Find(name);
    // The cast gives null for a transform that is not a RectTransform.
    const auto* rect = object ? dynamic_cast<const engine::RectTransform*>(object->transform()) : nullptr;
    const auto placement = rect ? rect->placement() : std::nullopt;
    if (!placement) continue;
    const engine::ScreenRect bounds = placement->TargetBounds();
    rects[name] = {bounds.x, bounds.y, bounds.width, bounds.height};
  }
  return rects;
}

}  // namespace game
