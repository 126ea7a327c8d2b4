#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

// A component that draws in world space: sprite and shape renderers, skeletons, particles.
// The frame's render step draws every enabled one through the main camera, lowest sorting
// order first; equal orders draw the farther (larger world z) first, then in creation order.
class Renderable : public Component {
 public:
  Renderable();

  int sortingOrder = 0;

  virtual void Render(RenderContext& context) = 0;

  // The renderables to draw this frame (active in the hierarchy), in drawing order.
  static std::vector<Renderable*> InDrawingOrder();
};

}  // namespace engine
