#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/PictureUser.h"
#include "engine/render/Renderable.h"

namespace engine {

class Sprite;

// Draws a sprite in the world at the object's transform, 100 sprite pixels to a world unit.
class SpriteRenderer : public Renderable, public PictureUser {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Render(RenderContext& context) override;
  void ExpectPictures(Renderer& renderer, const Camera* camera) const override;
};

}  // namespace engine
