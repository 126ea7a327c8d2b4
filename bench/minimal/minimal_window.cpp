// The least a windowed SDL program does to show pictures: the game's window and renderer, one
// full-window texture drawn for 300 frames. Its memory is the floor the game's stands on:
//   /usr/bin/time -f %M build/release/bench/storypick_minimal_window gl|software
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/app/Window.h"
#include "engine/render/RendererChoice.h"

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "gl";
  if (kind != "gl" && kind != "software") {
    std::fprintf(stderr, "usage: storypick_minimal_window gl|software\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("StoryPick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        engine::Window::kWidth, engine::Window::kHeight, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = kind == "gl" ? engine::RendererChoice::OpenAccelerated(window)
                                        : engine::RendererChoice::OpenSoftware(window);
  if (!window || !renderer) return 1;
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           engine::Window::kWidth, engine::Window::kHeight);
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
