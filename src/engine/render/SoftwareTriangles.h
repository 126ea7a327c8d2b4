#pragma once

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/SoftwarePixels.h"

namespace engine {

// Triangles drawn as SDL's software renderer draws them, to the bit, but a row at a time. SDL
// finds each pixel's texel and colour by divisions of its edge functions, packs and unpacks
// every pixel through a generic format, and blends an untextured triangle in from a scratch
// surface the size of its whole box; here the span of a row inside the triangle comes from the
// edge functions once, the texel and the colour are stepped along it by exact integer division
// steps (quotient and remainder), and each covered pixel is blended as SDL's blit of the scratch
// would blend it (the rest of the box is clear there, which the blit leaves alone); a textured
// span is blended four pixels at a time where the processor has SSE2.
//
// The rules kept from SDL: positions are cut to whole pixels (toward zero) and texture
// coordinates to whole texels; a pixel is inside when its centre is, with the top-left rule for
// centres on an edge; the largest texel coordinate of a triangle is drawn one texel in; flat
// triangles draw nothing; the tint multiplies, then the blend mixes with integer divisions by 255.
// SDL takes two consecutive triangles that make an axis-aligned rectangle of one colour for a
// rectangle: it copies a textured one (such a mesh is left to SDL: Draw returns false) and fills
// an untextured one, blended, which Fill does as SDL does. A mesh whose numbers would overflow
// SDL's own arithmetic is left to SDL too.
class SoftwareTriangles {
 public:
  // `vectorLoops` false: the plain loops only, as machines without SSE2 run them.
  explicit SoftwareTriangles(bool vectorLoops = true);

  // Draws the textured triangles (every three indices) with the blend (none or blend); false,
  // having drawn nothing, when the mesh is to go to SDL.
  bool Draw(const TargetPixels& target, const SourceTexels& texels, const std::vector<SDL_Vertex>& vertices,
            const std::vector<int>& indices, SDL_BlendMode blend);

  // Draws the untextured triangles with the blend (none or blend), every position moved by
  // `offset` once cut to whole pixels, as SDL's viewport moves them; false, having drawn
  // nothing, when the mesh is to go to SDL.
  bool Fill(const TargetPixels& target, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
            SDL_BlendMode blend, SDL_Point offset = {0, 0});

 private:
  // One triangle as SDL sets it up: its pixels, edge functions and texel coordinates; or a pair
  // of them that SDL fills as a rectangle.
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
    bool rect;              // a rectangle filled: every pixel of the box, blended, in color[0]
  };

  bool Prepare(const TargetPixels& target, const SourceTexels* texels, const SDL_Vertex* corner[3], SDL_Point offset);
  bool PrepareRect(const TargetPixels& target, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight,
                   SDL_Point offset);
  static std::pair<int64_t, int64_t> Span(const Triangle& triangle, int y, int64_t (&w)[3]);
  void Texture(const TargetPixels& target, const SourceTexels& texels, const Triangle& triangle,
               SDL_BlendMode blend) const;
  static void Paint(const TargetPixels& target, const Triangle& triangle, SDL_BlendMode blend);
  static void PaintRect(const TargetPixels& target, const Triangle& rect);

  bool vectorLoops_;
  std::vector<Triangle> triangles_;  // the mesh's, set up before any is drawn
};

}  // namespace engine
