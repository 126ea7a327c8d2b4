#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/MaskShape.h"
#include "engine/render/Material.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class RectTransform;
class UiDrawContext;

// Something a canvas draws over its object's rectangle: an image or a text label. A graphic
// with raycastTarget set takes pointer presses where it is drawn, so it also blocks what lies
// under it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  Material material;

  // The material the graphic is drawn with: its own, with the stencil settings of the masks over
  // it. A graphic that wants another comparison overrides this and changes a copy.
  virtual Material materialForRendering() const;
  virtual void Render(UiDrawContext& context, const RectPlacement& placement) = 0;
  Graphic* AsGraphic() override { return this; }

  // Whether a target point falls on the graphic as drawn at that placement under those masks.
  bool Hits(Vector2 target, const RectPlacement& placement, const std::vector<MaskShape>& masks) const;
  RectTransform* rectTransform() const;

 protected:
  // The colour to draw with: the graphic's own, tinted by the button that shows through it.
  Color drawColor() const;
  // The tint alone (white unless a button shows its state through this graphic).
  Color buttonTint() const { return tint_; }

 private:
  friend class Selectable;
  Color tint_ = Color::White();
};

}  // namespace engine
