#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The game's window (on the desktop, or the page's canvas in the browser) and its frame loop.
// Each Frame reads the platform's events (close, minimise, focus; from the second frame on),
// plays one frame of the game with the real time that passed, and on the desktop waits out the
// rest of the frame so the game runs at Application::targetFrameRate (the browser paces its
// frames itself). Drawing belongs to the render service, which draws into sdlWindow() in the
// frame's render step.
class Window {
 public:
  // Portrait, like the phones the game is made for; the player may resize it.
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  // Null, with `error` set, when no window can be opened (no display).
  static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Frame();

  SDL_Window* sdlWindow() const { return window_; }
  // The open window, or null (headless).
  static Window* Current() { return current_; }
  // Every platform event, before the window handles it: pointer input for the UI.
  Event<const SDL_Event&> onEvent;

 private:
  explicit Window(SDL_Window* window);
  void PumpEvents();
  void Handle(const SDL_Event& event);
  void SetPaused(bool minimised, bool focused);
  void RedrawAll();
  double TakeStep();
  void Pace();

  SDL_Window* window_;
  bool minimised_ = false;
  bool focused_ = true;
  bool played_ = false;  // a frame has been played
  unsigned long long lastTick_;
  unsigned long long frameStart_;
  static inline Window* current_ = nullptr;
};

}  // namespace engine
