#pragma once

#include <SDL.h>

#include "engine/app/Window.h"
#include "engine/render/RendererChoice.h"

// The minimal windowed program's pieces, shared by the window benchmarks and the program that
// measures its memory: the game's window, and the renderer the game opens of that kind (the
// software one on the window's plain framebuffer).
namespace minimal {

inline SDL_Window* OpenWindow() {
  return SDL_CreateWindow("StoryPick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, engine::Window::kWidth,
                          engine::Window::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

inline SDL_Renderer* OpenRenderer(SDL_Window* window, bool software) {
  return software ? engine::RendererChoice::OpenSoftware(window) : engine::RendererChoice::OpenAccelerated(window);
}

// A texture the size of the window, to copy over it every frame.
inline SDL_Texture* WindowPicture(SDL_Renderer* renderer) {
  return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, engine::Window::kWidth,
                           engine::Window::kHeight);
}

}  // namespace minimal
