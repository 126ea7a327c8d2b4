#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/MaskShape.h"
#include "engine/render/Material.h"

namespace engine {

// How a graphic relates to the masks over it, read from its rendering material the way a
// stencil buffer would read it: masks write their shape, a graphic compares against it.
enum class StencilCut {
  None,     // drawn whole (no comparison, or "always")
  Inside,   // drawn where every mask over it covers ("equal": an ordinary masked graphic)
  Outside,  // drawn where not every mask covers ("not equal": a cut-out)
  Hidden,   // drawn nowhere ("never")
};

class StencilRule {
 public:
  static constexpr const char* kComparison = "_StencilComp";
  static constexpr const char* kReference = "_Stencil";

  // The material of a graphic under `depth` masks: the comparison "equal" against the value
  // those masks leave inside their shapes.
  static Material UnderMasks(Material material, int depth);
  // The cut a material asks for. Without masks over the graphic nothing is cut.
  static StencilCut CutFor(const Material& material, bool masked);
  // Whether a target point lies where a graphic with that cut shows.
  static bool Shows(StencilCut cut, const std::vector<MaskShape>& masks, Vector2 target);
};

}  // namespace engine
