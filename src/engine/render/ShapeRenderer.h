#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/VectorShape.h"

namespace engine {

// Draws filled shapes in the world, in the object's local units (world units at scale 1):
// backgrounds and simple scenery that need no sprite.
class ShapeRenderer : public Renderable {
 public:
  std::vector<VectorShape> shapes;
  Color color = Color::White();  // multiplies every shape's colour

  void Render(RenderContext& context) override;
};

}  // namespace engine
