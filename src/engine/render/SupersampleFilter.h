#pragma once

#include <SDL_surface.h>

namespace engine {

// Averages blocks of supersampled pixels down to a picture's pixels: `factor` x `factor` pixels
// of the band, 4 bytes each with alpha last (ARGB8888 on a little-endian machine, as SDL lays it
// out in memory there), give one pixel of the picture. Shapes blended onto a transparent band
// leave colours premultiplied by alpha, which is what a box filter must average; the average
// is divided back by its alpha.
//
// Most blocks are all clear (outside every shape) or all of one colour (inside one); those are
// told apart first and spared the divisions, with the same result to the bit.
class SupersampleFilter {
 public:
  // Fills `rows` rows of `small` from `firstRow` on with the averages of the band's blocks.
  static void Average(const SDL_Surface& band, SDL_Surface& small, int factor, int firstRow, int rows);
};

}  // namespace engine
