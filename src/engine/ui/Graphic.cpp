/*
 * Uses the same mask-adjusted material for drawing and for hit tests, so both follow one stencil
 * rule.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StencilRule.h"

namespace engine {

Material Graphic::materialForRendering() const { return StencilRule::UnderMasks(material, Mask::DepthAt(*gameObject())); }

// Points outside the rectangle leave first, so the mask rule is worked out only for those inside.
bool Graphic::Hits(Vector2 target, const RectPlacement& placement, const std::vector<MaskShape>& masks) const {
  if (!placement.ContainsTarget(target)) return false;
  return StencilRule::Shows(StencilRule::CutFor(materialForRendering(), !masks.empty()), masks, target);
}

RectTransform* Graphic::rectTransform() const { return transform()->AsRectTransform(); }

Color Graphic::drawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

}  // namespace engine
