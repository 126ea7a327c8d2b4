#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RendererChoice.h"

struct SDL_Window;

namespace engine {

class Camera;
class Renderer;

// The engine's drawing service: owns the Renderer and runs the frame's render step.
//
// A frame draws the main camera's background and world (every Renderable in sorting order),
// then the layers (UI canvases, SDK overlays) from the lowest order up, all inside the screen's
// frame (ScreenFrame); a border beside the frame shows the background colour. A frame that
// would show just what the window shows already is not drawn or presented (Renderer::FinishFrame).
// Headless, the step only draws when a screenshot has been asked for, which keeps headless runs fast.
class Graphics {
 public:
  // Layer orders: the world is drawn before every layer; UI canvases draw at kUiLayer plus their
  // sorting order; full-screen SDK overlays above everything.
  static constexpr int kUiLayer = 100;
  static constexpr int kOverlayLayer = 1000;

  // Starts drawing offscreen at that size, or into the window. Screen::width and height
  // become the target's size. Replaces a renderer already running.
  static Renderer* StartHeadless(int width, int height);
  static Renderer* StartWindowed(SDL_Window* window, RendererPreference preference = RendererPreference::Auto);
  // Ends drawing and frees the renderer (layers stay registered).
  static void Stop();
  static Renderer* renderer();

  // Keeps Screen::width and height equal to the target's size (after a window resize).
  static void SyncScreenSize();
  // Draws the current state now: background, world, layers. Does not present.
  static void RenderFrame();

  // Returns an id for RemoveLayer. Layers of equal order draw in the order they were added.
  using LayerDraw = std::function<void(Renderer&)>;
  static int AddLayer(int order, LayerDraw draw);
  static void RemoveLayer(int id);

 private:
  struct Layer {
    int id;
    int order;
    LayerDraw draw;
  };
  struct State {
    std::unique_ptr<Renderer> renderer;
    int hook = 0;
    int nextLayerId = 1;
    std::vector<Layer> layers;
  };
  static State& state();
  static void Install(std::unique_ptr<Renderer> renderer);
  static void RenderStep();
  static void DrawWorld(Renderer& renderer, const Camera& camera);
};

}  // namespace engine
