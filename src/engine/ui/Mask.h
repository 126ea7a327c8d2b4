#pragma once

#include "engine/core/Component.h"
#include "engine/render/MaskShape.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

// Limits what is drawn below its object to the object's rectangle, or to the ellipse inside
// that rectangle. Graphics below a mask draw only inside its shape; a graphic whose rendering
// material compares the stencil "not equal" draws only outside it instead (a cut-out). Masks
// nest: a graphic under two masks draws inside both. Pointer hits follow what is drawn.
class Mask : public Component {
 public:
  enum class Shape { Rectangle, Ellipse };

  Shape shape = Shape::Rectangle;
  // Whether the graphic on the mask's own object is drawn (it is cut by the mask too).
  bool showMaskGraphic = true;

  // The mask's outline in target pixels for its object placed there.
  MaskShape ShapeAt(const RectPlacement& placement) const;
  // How many masks lie over the object (its own included), up to its canvas.
  static int DepthAt(const GameObject& object);

  Mask* AsMask() override { return this; }
};

}  // namespace engine
