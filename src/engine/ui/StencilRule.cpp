#include "engine/ui/StencilRule.h"

#include <algorithm>

namespace engine {

Material StencilRule::UnderMasks(Material material, int depth) {
  if (depth <= 0) return material;
  // Each nested mask adds one bit, so inside n masks the stencil reads 2^n - 1.
  material.SetInt(kReference, (1 << depth) - 1);
  material.SetInt(kComparison, static_cast<int>(CompareFunction::Equal));
  return material;
}

StencilCut StencilRule::CutFor(const Material& material, bool masked) {
  if (!masked || !material.HasProperty(kComparison)) return StencilCut::None;
  switch (static_cast<CompareFunction>(material.GetInt(kComparison))) {
    case CompareFunction::Disabled:
    case CompareFunction::Always:
      return StencilCut::None;
    case CompareFunction::Never:
      return StencilCut::Hidden;
    case CompareFunction::NotEqual:
      return StencilCut::Outside;
    default:
      // "equal", and the orderings no UI material uses, which read as "equal" here.
      return StencilCut::Inside;
  }
}

bool StencilRule::Shows(StencilCut cut, const std::vector<MaskShape>& masks, Vector2 target) {
  const bool insideAll =
      std::all_of(masks.begin(), masks.end(), [&](const MaskShape& mask) { return mask.Contains(target.x, target.y); });
  switch (cut) {
    case StencilCut::None:
      return true;
    case StencilCut::Inside:
      return insideAll;
    case StencilCut::Outside:
      return !insideAll;
    case StencilCut::Hidden:
      return false;
  }
  return false;
}

}  // namespace engine
