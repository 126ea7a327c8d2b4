#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/RendererChoice.h"

struct SDL_Window;

namespace engine {

class Camera;
class GameObject;
class Renderer;

// The engine's drawing service: owns the Renderer and runs the frame's render step.
//
// A frame draws the main camera's background and world (every Renderable in sorting order),
// then the layers (UI canvases, SDK overlays) from the lowest order up, all inside the screen's
// frame (ScreenFrame); a border beside the frame shows the background colour. A frame that
// would show just what the window shows already is not drawn or presented (Renderer::FinishFrame).
// Headless, the step only draws when a screenshot has been asked for, which keeps headless runs
// fast, unless the renderer prepares pictures ahead as a window's does (benchmarks of a window's
// frames).
//
// Pictures: at the first frame drawn after a scene has loaded, or after the screen's size has
// changed, every loaded scene's picture users name what they will draw (Renderer::ExpectPicture)
// and the textures nothing names are freed, before the frame draws. That is after the new
// scene's first Starts and Updates, which put its camera and panels where they begin. In a
// window the step then prepares queued pictures for a few milliseconds after showing the
// frame, while the frame waits for its turn anyway.
//
// A scene loaded in plain sight (the Gameplay scene at the end of the loading bar: a frame is
// on screen and nothing covers it) has its pictures made before its first frame is drawn, so
// that frame waits on none. The frame is held after its Starts (Player), which put the
// scene's camera and panels where they begin: its picture users name their pictures then, and
// each call of the held frame makes them for kReadyingSeconds, until those it shows are made
// (the hidden ones, for the disk, come after as usual). The window meanwhile keeps showing the
// last frame before the load, and nothing of the new scene has moved yet: its Updates,
// routines and tweens run once the pictures are made. A scene
// loaded behind a cover (a fade) has its pictures made while the cover holds instead. Only a
// renderer that prepares holds frames, so headless runs keep their frames.
class Graphics {
 public:
  // Layer orders: the world is drawn before every layer; UI canvases draw at kUiLayer plus their
  // sorting order; full-screen SDK overlays above everything.
  static constexpr int kUiLayer = 100;
  static constexpr int kOverlayLayer = 1000;
  // Seconds of picture preparing a window's frame takes at most (beyond the one picture under
  // way): well inside a 60 Hz frame next to what drawing it costs.
  static constexpr double kPrepareSeconds = 0.004;
  // A held frame draws nothing, so it can give most of a 60 Hz frame to making pictures.
  static constexpr double kReadyingSeconds = 0.010;
  // Real seconds a loaded scene's frames are held at most: on a slow machine the scene starts
  // then, and what is not made yet is made as it is drawn.
  static constexpr double kReadyingLimitSeconds = 1.0;

  // Starts drawing offscreen at that size, or into the window. Screen::width and height
  // become the target's size. Replaces a renderer already running.
  static Renderer* StartHeadless(int width, int height);
  static Renderer* StartWindowed(SDL_Window* window, RendererPreference preference = RendererPreference::Auto);
  // Ends drawing and frees the renderer (layers stay registered).
  static void Stop();
  static Renderer* renderer();
  // Raised after each frame is presented (benchmarks time the first frame a player sees by it).
  static Event<>& presented() { return state().presented; }

  // Keeps Screen::width and height equal to the target's size (after a window resize); a new
  // size has the loaded scenes name their pictures again, at their new sizes, before the next
  // frame draws.
  static void SyncScreenSize();
  // Has every picture user of the loaded scenes name its pictures, then frees the textures not
  // named.
  static void ExpectScenePictures();
  // Draws the current state now: background, world, layers. Does not present.
  static void RenderFrame();
  // After the Starts of the first frame of a scene loaded in plain sight: names its pictures
  // and says whether the frame is to be held while they are made.
  static bool StartReadying();
  // Makes them for one call of the held frame; false once they are made, or the frame has been
  // held for kReadyingLimitSeconds.
  static bool ReadyLoadedScene();
  // Whether a loaded scene's first frame is held for its pictures: the screen still shows the
  // frame before the load, so input and scripts are not meant for the new scene yet.
  static bool HoldsFirstFrame() { return state().readyingUntil.has_value(); }

  // Returns an id for RemoveLayer. Layers of equal order draw in the order they were added.
  // `covers` (optional) says whether the layer hides the whole screen frame now: the world and
  // the layers below the highest such layer are then not drawn, so a scene loaded behind a fade
  // makes none of its pictures on the spot, and they are prepared while the fade holds.
  using LayerDraw = std::function<void(Renderer&)>;
  using LayerCovers = std::function<bool()>;
  static int AddLayer(int order, LayerDraw draw, LayerCovers covers = {});
  static void RemoveLayer(int id);

 private:
  struct Layer {
    int id;
    int order;
    LayerDraw draw;
    LayerCovers covers;
  };
  struct State {
    std::unique_ptr<Renderer> renderer;
    int hook = 0;
    int sceneLoads = 0;  // subscription to SceneManager::sceneLoaded
    int screenWidth = 0;
    int screenHeight = 0;
    bool scenePicturesDue = false;
    bool readyingDue = false;             // a scene loaded in plain sight has not started yet
    std::optional<double> readyingUntil;  // Time::realtimeSinceStartup the hold ends by
    bool shownFrame = false;              // the first scene of a run has nothing on screen to hold
    int nextLayerId = 1;
    std::vector<Layer> layers;
    Event<> presented;
  };
  static State& state();
  static void Install(std::unique_ptr<Renderer> renderer);
  static void SceneLoaded();
  static void RenderStep();
  static void DrawWorld(Renderer& renderer, const Camera& camera);
  // The index of the highest layer that covers the screen, if one does.
  static std::optional<size_t> CoveringLayer(const std::vector<Layer>& layers);
  static void ExpectPictures(Renderer& renderer, const Camera* camera, const GameObject& object);
};

}  // namespace engine
