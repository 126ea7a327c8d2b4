#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class Image;

// The triangles of an image: its whole rectangle, or the part a fill leaves visible, with
// texture coordinates that keep the sprite where it would be unfilled.
class ImageMesh {
 public:
  static void Append(Mesh& mesh, const Image& image, const RectPlacement& placement, Color color);

  // The visible outline in the rectangle's units. A radial fill starts at the centre and goes
  // round the edge, so a fan from its first corner covers it exactly. Empty when nothing shows.
  static std::vector<Vector2> VisibleOutline(const Image& image, const Rect& rect);

 private:
  static std::vector<Vector2> LinearOutline(const Rect& rect, float amount, bool horizontal, bool fromFarEdge);
  static std::vector<Vector2> RadialOutline(const Rect& rect, float amount, int origin, bool clockwise);
};

}  // namespace engine
