#pragma once

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/SoftwarePixels.h"

namespace engine {

// Textured triangles drawn as SDL's software renderer draws them, to the bit, but a row at a
// time. SDL finds each pixel's texel and tint by divisions of its edge functions, and packs and
// unpacks every pixel through a generic format; here the span of a row inside the triangle comes
// from the edge functions once, and the texel and the tint are stepped along it by exact integer
// division steps (quotient and remainder), in loops made for these two targets.
//
// The rules kept from SDL: positions are cut to whole pixels (toward zero) and texture
// coordinates to whole texels; a pixel is inside when its centre is, with the top-left rule for
// centres on an edge; the largest texel coordinate of a triangle is drawn one texel in; flat
// triangles draw nothing; the tint multiplies, then the blend mixes with integer divisions by 255.
// A mesh SDL would draw otherwise (two triangles it takes for a rectangle and copies), or one
// whose numbers would overflow SDL's own arithmetic, is left to SDL: Draw returns false.
class SoftwareTriangles {
 public:
  // Draws the triangles (every three indices) with the blend (none or blend); false, having
  // drawn nothing, when the mesh is to go to SDL.
  bool Draw(const TargetPixels& target, const SourceTexels& texels, const std::vector<SDL_Vertex>& vertices,
            const std::vector<int>& indices, SDL_BlendMode blend);

  // Whether SDL's software renderer would copy a pair of the mesh's triangles as a rectangle:
  // consecutive triangles that share two corners, have the same colour at all four, and meet
  // at the right angles of an axis-aligned rectangle.
  static bool SdlCopiesARect(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

 private:
  // One triangle as SDL sets it up: its pixels, edge functions and texel coordinates.
  struct Triangle {
    SDL_Rect box;           // pixels to visit: its bounds within the clip
    int64_t area;           // twice its area, in half pixels squared
    int64_t edge[3];        // the edge functions at the box's first pixel centre
    int64_t stepX[3];       // their change a pixel to the right
    int64_t stepY[3];       // and a pixel down
    int64_t threshold[3];   // inside where edge >= threshold (1 on edges neither top nor left)
    int64_t s[3], t[3];     // texel coordinates of the corners
    SDL_Color color[3];
    bool uniform;           // one colour at all corners
  };

  bool Prepare(const TargetPixels& target, const SourceTexels& texels, const SDL_Vertex* corner[3]);
  static std::pair<int64_t, int64_t> Span(const Triangle& triangle, int y, int64_t (&w)[3]);
  void Fill(const TargetPixels& target, const SourceTexels& texels, const Triangle& triangle,
            SDL_BlendMode blend) const;

  std::vector<Triangle> triangles_;  // the mesh's, set up before any is drawn
};

}  // namespace engine
