#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace

std::vector<Renderer*>& Renderer::Live() {
  static std::vector<Renderer*> live;
  return live;
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* base) : renderer_(renderer), base_(base) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Live().push_back(this);
}

Renderer::~Renderer() {
  std::erase(Live(), this);
  spriteTextures_.clear();
  alive_.reset();
  if (target_) SDL_DestroyTexture(target_);
  SDL_DestroyRenderer(renderer_);
  if (base_) SDL_FreeSurface(base_);
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  SDL_Surface* base = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = base ? SDL_CreateSoftwareRenderer(base) : nullptr;
  if (!software) {
    Debug::LogError(std::string("headless renderer: ") + SDL_GetError());
    if (base) SDL_FreeSurface(base);
    return nullptr;
  }
  std::unique_ptr<Renderer> renderer(new Renderer(software, base));
  if (!renderer->MakeTarget(width, height)) return nullptr;
  return renderer;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    Debug::LogError(std::string("window renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(sdl, nullptr));
}

bool Renderer::MakeTarget(int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          std::max(1, width), std::max(1, height));
  if (!target) {
    Debug::LogError(std::string("headless target ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
                    SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  if (target_) SDL_DestroyTexture(target_);
  target_ = target;
  return true;
}

int Renderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Renderer::SetSize(int width, int height) {
  if (isHeadless()) MakeTarget(width, height);
}

void Renderer::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::DrawMesh(const Mesh& mesh, const Texture* texture) {
  if (mesh.empty()) return;
  sdlVertices_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    sdlVertices_[i] = {{v.x, v.y}, ToSdl(v.color), {v.u, v.v}};
  }
  SDL_RenderGeometry(renderer_, texture ? texture->sdl() : nullptr, sdlVertices_.data(),
                     static_cast<int>(sdlVertices_.size()), mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void Renderer::FillRect(const ScreenRect& rect, Color color) {
  quad_.Clear();
  quad_.AddQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), color);
  DrawMesh(quad_);
}

void Renderer::DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint) {
  const Texture* texture = TextureFor(sprite);
  if (!texture) return;
  quad_.Clear();
  quad_.AddQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), tint);
  DrawMesh(quad_, texture);
}

void Renderer::Present() {
  if (!isHeadless()) SDL_RenderPresent(renderer_);
}

std::unique_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    Debug::LogError(std::string("texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_unique<Texture>(texture, surface->w, surface->h, alive_);
}

const Texture* Renderer::TextureFor(const Sprite& sprite) {
  auto found = spriteTextures_.find(sprite.id());
  if (found != spriteTextures_.end()) return found->second.get();
  std::unique_ptr<Texture> texture = CreateTexture(sprite.surface());
  const Texture* raw = texture.get();
  spriteTextures_[sprite.id()] = std::move(texture);
  return raw;
}

void Renderer::ForgetSprite(uint64_t spriteId) {
  for (Renderer* renderer : Live()) renderer->spriteTextures_.erase(spriteId);
}

void Renderer::SaveRequestedScreenshots() {
  std::vector<std::string> paths = std::move(pendingScreenshots_);
  pendingScreenshots_.clear();
  for (const std::string& path : paths) SaveScreenshot(path);
}

bool Renderer::SaveScreenshot(const std::string& path) {
  const int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool saved = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
               IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) Debug::LogError("screenshot " + path + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return saved;
}

Color Renderer::ReadPixel(int x, int y) {
  Uint8 rgba[4] = {0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return Color::FromBytes(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace engine
