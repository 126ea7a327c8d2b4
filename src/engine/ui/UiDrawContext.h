#pragma once

#include <vector>

#include "engine/render/MaskShape.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer;
class Texture;

// What a UI graphic draws with: the renderer, the canvas scale and the masks over the graphic.
// Meshes are given in target pixels; the context cuts them by the masks as the graphic's
// rendering material asks, standing in for a stencil buffer.
class UiDrawContext {
 public:
  UiDrawContext(Renderer& renderer, float pixelsPerUnit) : renderer_(renderer), pixelsPerUnit_(pixelsPerUnit) {}

  Renderer& renderer() const { return renderer_; }
  // Target pixels per canvas unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetMasks(const std::vector<MaskShape>& masks) { masks_ = &masks; }
  // A mesh to build into, reused between graphics so a frame allocates little.
  Mesh& scratch() { return scratch_; }

  void Draw(const Mesh& mesh, const Texture* texture, const Material& material);

 private:
  Renderer& renderer_;
  float pixelsPerUnit_;
  const std::vector<MaskShape>* masks_ = nullptr;
  Mesh scratch_;
};

}  // namespace engine
