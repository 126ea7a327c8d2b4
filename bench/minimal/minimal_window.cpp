// The least a windowed SDL program does to show pictures: the game's window and renderer, one
// full-window texture drawn for 300 frames. Its memory is the floor the game's stands on:
//   /usr/bin/time -f %M build/release/bench/storypick_minimal_window gl|software
#include <SDL.h>

#include <cstdio>
#include <string>

#include "MinimalWindow.h"

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "gl";
  if (kind != "gl" && kind != "software") {
    std::fprintf(stderr, "usage: storypick_minimal_window gl|software\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = minimal::OpenWindow();
  SDL_Renderer* renderer = window ? minimal::OpenRenderer(window, kind == "software") : nullptr;
  if (!renderer) return 1;
  SDL_Texture* picture = minimal::WindowPicture(renderer);
  for (int frame = 0; frame < 300; ++frame) {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
