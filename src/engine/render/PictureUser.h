#pragma once

namespace engine {

class Camera;
class Renderer;

// A component that draws sprites. Once a scene is built, every one of its users (shown or not)
// names the sprites it may draw, at the size it would draw them now, so their textures are made
// before they are first drawn and kept while the scene lasts.
class PictureUser {
 public:
  virtual ~PictureUser() = default;
  // Calls renderer.ExpectPicture for each; world pictures need the camera (null: none yet).
  virtual void ExpectPictures(Renderer& renderer, const Camera* camera) const = 0;
};

}  // namespace engine
