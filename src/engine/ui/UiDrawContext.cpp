#include "engine/ui/UiDrawContext.h"

#include "engine/render/MaskClipper.h"
#include "engine/render/Renderer.h"
#include "engine/ui/StencilRule.h"

namespace engine {

void UiDrawContext::Draw(const Mesh& mesh, const Texture* texture, const Material& material) {
  const bool masked = masks_ && !masks_->empty();
  switch (StencilRule::CutFor(material, masked)) {
    case StencilCut::None:
      renderer_.DrawMesh(mesh, texture);
      return;
    case StencilCut::Hidden:
      return;
    case StencilCut::Inside: {
      Mesh inside = mesh;
      for (const MaskShape& mask : *masks_) inside = MaskClipper::Inside(inside, mask);
      renderer_.DrawMesh(inside, texture);
      return;
    }
    case StencilCut::Outside: {
      // Outside the masks' common area: outside the first, then outside the second of what is
      // inside the first, and so on, so no part is drawn twice.
      Mesh rest = mesh;
      for (const MaskShape& mask : *masks_) {
        renderer_.DrawMesh(MaskClipper::Outside(rest, mask), texture);
        rest = MaskClipper::Inside(rest, mask);
      }
      return;
    }
  }
}

}  // namespace engine
