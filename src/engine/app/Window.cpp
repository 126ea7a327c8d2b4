#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/app/WindowPlatform.h"
#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// A stall (a dragged window, a debugger) plays as one long frame of at most this much, so the
// game does not leap ahead by seconds.
constexpr double kLongestStep = 0.25;
// The pace when the game asks for none (targetFrameRate -1).
constexpr int kDefaultFrameRate = 60;

double Ticks(unsigned long long from, unsigned long long to) {
  return double(to - from) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
  if (!WindowPlatform::HasDisplay(error)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!WindowPlatform::ShowsWindows(SDL_GetCurrentVideoDriver())) {
    error = std::string("no display: only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver is available";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  WindowPlatform::Watch(window);
  return std::unique_ptr<Window>(new Window(window));
}

Window::Window(SDL_Window* window) : window_(window), lastTick_(SDL_GetPerformanceCounter()), frameStart_(lastTick_) {
  current_ = this;
}

Window::~Window() {
  current_ = nullptr;
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Frame() {
  frameStart_ = SDL_GetPerformanceCounter();
  // The first read of a new window's events costs about a millisecond (the display's input
  // set-up): the first frame is shown before it, and what came meanwhile waits for the next.
  if (played_) PumpEvents();
  played_ = true;
  const double step = TakeStep();
  if (Player::framesHeld)
    Player::HeldFrame(step);
  else
    Player::Frame(step);
  Pace();
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    onEvent.Invoke(event);
    Handle(event);
  }
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Application::Quit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, focused_); break;
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false, focused_); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(minimised_, false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(minimised_, true); break;
    case SDL_WINDOWEVENT_EXPOSED: RedrawAll(); break;
    default: break;
  }
}

// The game hears one pause notice when it goes out of sight or focus, and one resume notice when
// it is back, however many window events that took.
void Window::SetPaused(bool minimised, bool focused) {
  const bool wasPaused = minimised_ || !focused_;
  minimised_ = minimised;
  focused_ = focused;
  const bool paused = minimised_ || !focused_;
  if (paused != wasPaused) Application::NotifyPause(paused);
}

// The window shows only frames that changed; one uncovered or shown again has lost what it
// showed, so the next frame is drawn whole.
void Window::RedrawAll() {
  if (Renderer* renderer = Graphics::renderer()) renderer->ForgetShownFrame();
}

double Window::TakeStep() {
  const unsigned long long now = SDL_GetPerformanceCounter();
  const double step = std::min(Ticks(lastTick_, now), kLongestStep);
  lastTick_ = now;
  return step;
}

void Window::Pace() {
  const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : kDefaultFrameRate;
  WindowPlatform::WaitOut(1.0 / rate - Ticks(frameStart_, SDL_GetPerformanceCounter()));
}

}  // namespace engine
