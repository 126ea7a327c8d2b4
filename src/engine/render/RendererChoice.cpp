#include "engine/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString
using GetString = const unsigned char* (*)(unsigned);

std::string Lowered(std::string text) {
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
  if (preference == RendererPreference::Software) {
    SDL_Renderer* software = OpenSoftware(window);
    if (software) Debug::Log("renderer: software, as asked");
    return software;
  }
  SDL_Renderer* accelerated = OpenAccelerated(window);
  if (!accelerated) {
    SDL_Renderer* software = OpenSoftware(window);
    if (software) Debug::Log("renderer: software, since no accelerated renderer opens here");
    return software;
  }
  const std::string gl = GlRendererName(accelerated);
  const std::string acceleratedName = NameOf(accelerated) + (gl.empty() ? "" : " on " + gl);
  if (preference == RendererPreference::Accelerated || !IsCpuRasteriser(gl)) {
    Debug::Log("renderer: " + acceleratedName + (preference == RendererPreference::Auto ? "" : ", as asked"));
    return accelerated;
  }
  SDL_DestroyRenderer(accelerated);
  SDL_Renderer* software = OpenSoftware(window);
  if (!software) return OpenAccelerated(window);
  Debug::Log("renderer: software, since the accelerated one (" + acceleratedName +
             ") is a CPU rasteriser, which draws slower here");
  return software;
}

bool RendererChoice::IsCpuRasteriser(const std::string& glRenderer) {
  static constexpr std::array<const char*, 3> kRasterisers = {"llvmpipe", "softpipe", "swiftshader"};
  const std::string lowered = Lowered(glRenderer);
  return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                     [&lowered](const char* name) { return lowered.find(name) != std::string::npos; });
}

std::optional<RendererPreference> RendererChoice::Parse(const std::string& word) {
  if (word == "auto") return RendererPreference::Auto;
  if (word == "gl") return RendererPreference::Accelerated;
  if (word == "software") return RendererPreference::Software;
  return std::nullopt;
}

SDL_Renderer* RendererChoice::OpenAccelerated(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* RendererChoice::OpenSoftware(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL's OpenGL renderers leave their context current, so the driver can be asked its name.
std::string RendererChoice::GlRendererName(SDL_Renderer* renderer) {
  const std::string name = NameOf(renderer);
  if (name.rfind("opengl", 0) != 0) return "";
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace engine
