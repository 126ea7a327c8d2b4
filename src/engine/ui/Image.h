#pragma once

#include <memory>

#include "engine/render/PictureUser.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the object's rectangle and tinted by the colour (a plain colour when
// there is no sprite). A filled image shows only part of itself, from `fillAmount` 0 (nothing)
// to 1 (all): a bar that grows from one edge, or a ring that sweeps round its centre.
class Image : public Graphic, public PictureUser {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where the fill starts, by method: `fillOrigin` holds one of these as a number.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin360 { Bottom, Right, Top, Left };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360 only
  float fillAmount = 1;       // read clamped to 0..1

  // Sizes the rectangle to the sprite's native size in pixels (and pins it to its anchor point).
  void SetNativeSize();

  void Render(UiDrawContext& context, const RectPlacement& placement) override;
  // Whether it hides everything drawn before it: shown, an opaque plain colour over the whole
  // screen frame (a fade at its darkest).
  bool HidesScreen() const;
  void ExpectPictures(Renderer& renderer, const Camera* camera) const override;
};

}  // namespace engine
