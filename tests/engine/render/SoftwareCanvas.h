#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

// A target of one format for checking our software drawing against SDL's: SDL's software
// renderer drawing into a surface whose pixels start as `backdrop` (row by row).
struct SoftwareCanvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareCanvas(int width, int height, Uint32 format, const std::vector<Uint32>& backdrop) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Row(y)[x] = backdrop[y * width + x];
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
  Uint32* Row(int y) const { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch); }
};

// A mesh as SDL's geometry takes it, drawn both through SDL and through our own filler.
struct SdlMesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Empty when the two canvases hold the same pixels; else how many differ, and the first three.
inline std::string Differences(const SoftwareCanvas& sdl, const SoftwareCanvas& ours) {
  std::string found;
  int count = 0;
  for (int y = 0; y < sdl.surface->h; ++y)
    for (int x = 0; x < sdl.surface->w; ++x)
      if (sdl.Row(y)[x] != ours.Row(y)[x] && ++count <= 3) {
        char line[80];
        std::snprintf(line, sizeof line, " (%d,%d) sdl %08x ours %08x", x, y, sdl.Row(y)[x], ours.Row(y)[x]);
        found += line;
      }
  return count ? std::to_string(count) + " pixels differ:" + found : "";
}

}  // namespace testing_support
