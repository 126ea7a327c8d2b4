#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// Where a corner of one triangle lies on the side of another (a T-junction), the two meet along
// only part of an edge. A renderer that rounds corners to its own grid moves that corner off the
// side, and the background shows through the crack: SDL's software renderer, which draws the
// headless screenshots, rounds to half a pixel. Closing the seams splits every such side at the
// corners on it, so neighbouring triangles share whole edges, with the same corners, and meet
// exactly however the corners are rounded.
class MeshSeams {
 public:
  static void Close(Mesh& mesh);
};

}  // namespace engine
