#pragma once

#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Which of SDL's renderers draws into the window: `Auto` lets RendererChoice decide, the
// others are asked for by the player (--renderer gl|software).
enum class RendererPreference { Auto, Accelerated, Software };

// Opens the window's renderer. The accelerated one is right wherever a GPU draws; but on a
// machine without one it runs on a CPU rasteriser (llvmpipe, softpipe, SwiftShader), and there
// SDL's software renderer drawing straight into the window's framebuffer was measured cheaper a
// frame, so Auto takes that one instead. The log says which renderer was chosen and why.
class RendererChoice {
 public:
  // Null, with SDL's error set, when the window has no renderer at all.
  static SDL_Renderer* Open(SDL_Window* window, RendererPreference preference);
  // Whether the name an OpenGL driver gives itself (GL_RENDERER) is a CPU rasteriser's.
  static bool IsCpuRasteriser(const std::string& glRenderer);
  // "auto", "gl" or "software", as the command line writes it; nothing for any other word.
  static std::optional<RendererPreference> Parse(const std::string& word);
  // Each renderer as Open makes it, without a word in the log (the software one draws on the
  // window's plain framebuffer).
  static SDL_Renderer* OpenAccelerated(SDL_Window* window);
  static SDL_Renderer* OpenSoftware(SDL_Window* window);

 private:
  // Auto on a machine that may have a GPU: the accelerated renderer, unless it turns out to be
  // a CPU rasteriser's.
  static SDL_Renderer* SoftwareOverCpuRasteriser(SDL_Window* window, SDL_Renderer* accelerated);
  // Logs the renderer chosen and why, when there is one.
  static SDL_Renderer* Chosen(SDL_Renderer* renderer, const std::string& why);
  // SDL's name for the renderer, and the OpenGL driver's under it.
  static std::string Describe(SDL_Renderer* renderer);
  // The accelerated renderer's GL_RENDERER, or empty when it does not draw through OpenGL.
  static std::string GlRendererName(SDL_Renderer* renderer);
};

}  // namespace engine
