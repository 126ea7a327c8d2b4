/*
 * Opens an SDL renderer for a window, either accelerated with vsync or software, and logs the
 * reason for the one it settles on. An explicit preference is followed, except that a failed
 * accelerated request falls back to software. The automatic choice avoids OpenGL drivers that
 * rasterise on the CPU: it first asks whether the machine may have a GPU, then opens the
 * accelerated renderer and checks the driver's own name. A null result means the last renderer
 * tried could not be opened.
 */
#include "engine/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/app/WindowPlatform.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString
using GetString = const unsigned char* (*)(unsigned);

std::string Lowered(std::string text) {
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined behaviour.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::string NameOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return info.name ? info.name : "unknown";
}

}  // namespace

SDL_Renderer* RendererChoice::Open(SDL_Window* window, RendererPreference preference) {
  if (preference == RendererPreference::Software) return Chosen(OpenSoftware(window), "software, as asked");
  // If software fails to open here, control falls through and the accelerated renderer is still
  // tried.
  if (preference == RendererPreference::Auto && !WindowPlatform::MayHaveGpu())
    if (SDL_Renderer* software = OpenSoftware(window))
      return Chosen(software, "software, since this machine has no GPU device, so the accelerated one would run "
                              "on a CPU rasteriser, which draws slower here");
  SDL_Renderer* accelerated = OpenAccelerated(window);
  if (!accelerated) return Chosen(OpenSoftware(window), "software, since no accelerated renderer opens here");
  if (preference == RendererPreference::Accelerated) return Chosen(accelerated, Describe(accelerated) + ", as asked");
  return SoftwareOverCpuRasteriser(window, accelerated);
}

// A window can have only one SDL renderer, so the accelerated one is destroyed before software is
// opened. Its description is read first, while the renderer still exists. If software then fails,
// the accelerated one is created afresh.
SDL_Renderer* RendererChoice::SoftwareOverCpuRasteriser(SDL_Window* window, SDL_Renderer* accelerated) {
  const std::string name = Describe(accelerated);
  if (!IsCpuRasteriser(GlRendererName(accelerated))) return Chosen(accelerated, name);
  SDL_DestroyRenderer(accelerated);
  if (SDL_Renderer* software = OpenSoftware(window))
    return Chosen(software, "software, since the accelerated one (" + name + ") is a CPU rasteriser, which draws "
                            "slower here");
  return Chosen(OpenAccelerated(window), name);
}

// Passes null through without logging, so callers can wrap an open call directly.
SDL_Renderer* RendererChoice::Chosen(SDL_Renderer* renderer, const std::string& why) {
  if (renderer) Debug::Log("renderer: " + why);
  return renderer;
}

std::string RendererChoice::Describe(SDL_Renderer* renderer) {
  const std::string gl = GlRendererName(renderer);
  return NameOf(renderer) + (gl.empty() ? "" : " on " + gl);
}

// Matches anywhere in the name and ignores case: "Mesa LLVMpipe" counts. An empty name, as from a
// renderer that isn't OpenGL, matches nothing, so that renderer is kept.
bool RendererChoice::IsCpuRasteriser(const std::string& glRenderer) {
  static constexpr std::array<const char*, 3> kRasterisers = {"llvmpipe", "softpipe", "swiftshader"};
  const std::string lowered = Lowered(glRenderer);
  return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                     [&lowered](const char* name) { return lowered.find(name) != std::string::npos; });
}

// Exact, case-sensitive words; "GL" gives nullopt.
std::optional<RendererPreference> RendererChoice::Parse(const std::string& word) {
  if (word == "auto") return RendererPreference::Auto;
  if (word == "gl") return RendererPreference::Accelerated;
  if (word == "software") return RendererPreference::Software;
  return std::nullopt;
}

SDL_Renderer* RendererChoice::OpenAccelerated(SDL_Window* window) {
  // Index -1 lets SDL take the first driver that supports both flags.
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// On the plain framebuffer of the window (shared memory with the display server), not the
// OpenGL texture SDL would otherwise put behind the window's surface: on a CPU rasteriser that
// texture costs as much again as drawing the frame.
SDL_Renderer* RendererChoice::OpenSoftware(SDL_Window* window) {
  // Set before the renderer is created, because SDL reads the hint when it makes the window's
  // surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL's OpenGL renderers leave their context current, so the driver can be asked its name.
std::string RendererChoice::GlRendererName(SDL_Renderer* renderer) {
  const std::string name = NameOf(renderer);
  // A prefix test: "opengl" and "opengles2" pass, while "direct3d" returns empty before any GL
  // call.
  if (name.rfind("opengl", 0) != 0) return "";
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace engine
