#pragma once

#include "engine/render/MaskShape.h"
#include "engine/render/Mesh.h"

namespace engine {

// Cuts meshes by a mask shape, standing in for a stencil buffer that SDL does not have:
// a masked graphic draws Inside(mesh, mask); a graphic whose material compares "not equal"
// draws Outside(mesh, mask). Nested masks apply one after another. Vertex colours and texture
// coordinates are interpolated where a triangle is cut, so textures stay in place.
class MaskClipper {
 public:
  static Mesh Inside(const Mesh& mesh, const MaskShape& mask);
  static Mesh Outside(const Mesh& mesh, const MaskShape& mask);
};

}  // namespace engine
