/*
 * Takes the ordinary masked material and changes just its stencil comparison, leaving the other
 * mask settings as they were.
 */
#include "game/shell/CutOutMaskUI.h"

#include "engine/ui/StencilRule.h"

namespace game {

engine::Material CutOutMaskUI::materialForRendering() const {
  engine::Material cutOut = Image::materialForRendering();
  cutOut.SetInt(engine::StencilRule::kComparison, static_cast<int>(engine::CompareFunction::NotEqual));
  return cutOut;
}

}  // namespace game
