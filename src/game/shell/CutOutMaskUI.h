#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

// An image that draws only outside the masks over it: the inverse of an ordinary masked image,
// for a cover with a hole in it.
class CutOutMaskUI : public engine::Image {
 public:
  // A fresh copy of the masked material each time, comparing the stencil "not equal".
  engine::Material materialForRendering() const override;
};

}  // namespace game
