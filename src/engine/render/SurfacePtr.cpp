/*
 * Lets a unique pointer release an SDL surface through SDL's own call.
 */
#include "engine/render/SurfacePtr.h"

#include <SDL.h>

namespace engine {

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace engine
