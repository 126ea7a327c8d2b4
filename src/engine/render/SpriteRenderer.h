#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderable.h"

namespace engine {

class Sprite;

// Draws a sprite in the world at the object's transform, 100 sprite pixels to a world unit.
class SpriteRenderer : public Renderable {
 public:
  // Sprites are assets: the resource cache keeps them for the whole run.
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Render(RenderContext& context) override;
};

}  // namespace engine
