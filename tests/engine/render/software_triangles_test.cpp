#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Texture.h"
#include "RandomPicks.h"
#include "SoftwareCanvas.h"

using namespace engine;
using testing_support::Differences;
using testing_support::SdlMesh;

namespace {

constexpr int kWidth = 67;
constexpr int kHeight = 53;

// A canvas of the tests' size.
struct Canvas : testing_support::SoftwareCanvas {
  Canvas(Uint32 format, const std::vector<Uint32>& backdrop) : SoftwareCanvas(kWidth, kHeight, format, backdrop) {}
  void Lay(const std::vector<Uint32>& backdrop) {
    for (int y = 0; y < kHeight; ++y) std::copy_n(&backdrop[y * kWidth], kWidth, Row(y));
  }
};

// Random meshes of the kinds the game draws, and the awkward ones around them.
class MeshMaker : public testing_support::RandomPicks {
 public:
  using RandomPicks::RandomPicks;

  SdlMesh Make(int textureWidth, int textureHeight) {
    colors_ = PickColors();
    uMax_ = Chance(70) ? 1 - 1.0f / static_cast<float>(textureWidth) : 1.0f;
    vMax_ = Chance(70) ? 1 - 1.0f / static_cast<float>(textureHeight) : 1.0f;
    switch (Whole(0, 4)) {
      case 0:
      case 1: return RotatedQuad();
      case 2: return LooseTriangles();
      case 3: return AxisAlignedQuad();
      default: return Degenerate();
    }
  }

 private:
  // One colour for all corners (white, a tint, a fade) or a colour at each.
  std::vector<SDL_Color> PickColors() {
    const int kind = Whole(0, 3);
    const SDL_Color one = kind == 0   ? SDL_Color{255, 255, 255, 255}
                          : kind == 1 ? SDL_Color{Byte(), Byte(), Byte(), 255}
                                      : SDL_Color{255, 255, 255, Byte()};
    std::vector<SDL_Color> colors(8, one);
    if (kind == 3)
      for (SDL_Color& c : colors) c = {Byte(), Byte(), Byte(), Byte()};
    return colors;
  }
  SDL_Vertex At(float x, float y, float u, float v, int corner) {
    return {{x, y}, colors_[corner % colors_.size()], {std::clamp(u, 0.0f, uMax_), std::clamp(v, 0.0f, vMax_)}};
  }
  float U() { return Chance(15) ? (Chance(50) ? 0.0f : 1.0f) : Real(0, 1); }
  // Partly off the target now and then, and at whole pixels now and then.
  float X() { return Chance(20) ? static_cast<float>(Whole(-30, kWidth + 30)) : Real(-30, kWidth + 30); }
  float Y() { return Chance(20) ? static_cast<float>(Whole(-30, kHeight + 30)) : Real(-30, kHeight + 30); }

  // A skeleton part: a textured rectangle turned, its uvs maybe flipped.
  SdlMesh RotatedQuad() {
    const float cx = X(), cy = Y(), hw = Real(0.5f, 40), hh = Real(0.5f, 40), angle = Real(0, 6.2832f);
    float u0 = U(), u1 = U(), v0 = U(), v1 = U();
    if (Chance(20)) u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    const float c = std::cos(angle), s = std::sin(angle);
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SdlMesh mesh;
    for (int i = 0; i < 4; ++i)
      mesh.vertices.push_back(At(cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c,
                                 uvs[i][0], uvs[i][1], i));
    mesh.indices = Chance(50) ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 1, 2, 2, 3, 0};
    return mesh;
  }
  SdlMesh LooseTriangles() {
    SdlMesh mesh;
    const int count = Whole(1, 4);
    for (int i = 0; i < count * 3; ++i) {
      mesh.vertices.push_back(At(X(), Y(), U(), U(), i));
      mesh.indices.push_back(i);
    }
    return mesh;
  }
  // SDL copies such a pair as a rectangle; pairs that almost are one must still be triangles.
  SdlMesh AxisAlignedQuad() {
    const float x0 = X(), y0 = Y(), x1 = x0 + Real(1, 50), y1 = y0 + Real(1, 40);
    SdlMesh mesh;
    mesh.vertices = {At(x0, y0, 0, 0, 0), At(x1, y0, 1, 0, 1), At(x1, y1, 1, 1, 2), At(x0, y1, 0, 1, 3)};
    if (Chance(30)) mesh.vertices[2].position.x += 0.5f;
    mesh.indices = Chance(50) ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{3, 0, 1, 1, 2, 3};
    return mesh;
  }
  // Flat triangles: all corners on a line, or two in one place.
  SdlMesh Degenerate() {
    const float x = X(), y = Y(), dx = Real(-20, 20), dy = Real(-20, 20);
    SdlMesh mesh;
    mesh.vertices = {At(x, y, U(), U(), 0), At(x + dx, y + dy, U(), U(), 1), At(x + 2 * dx, y + 2 * dy, U(), U(), 2),
                     At(x, y, U(), U(), 3)};
    mesh.indices = {0, 1, 2, 0, 3, 1};
    return mesh;
  }

  std::vector<SDL_Color> colors_;
  float uMax_ = 1, vMax_ = 1;
};

// How a test texture's alpha goes: opaque; clear, opaque or partial texel by texel; or so in
// runs along the rows, as a part's clear margins and opaque insides come, which the blend
// spares in groups of four.
enum class Alpha { Opaque, Holed, InRuns };

const char* Describe(Alpha alpha) {
  return alpha == Alpha::Opaque ? "opaque" : alpha == Alpha::Holed ? "holed" : "alpha in runs";
}

// A texture of odd size whose colours all differ.
SDL_Surface* Picture(MeshMaker& maker, int width, int height, Alpha kind) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  int hole = 0, run = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (kind != Alpha::InRuns || --run <= 0) hole = maker.Whole(0, 9), run = maker.Whole(1, 12);
      const Uint8 alpha = kind == Alpha::Opaque || hole > 5 ? 255 : hole < 2 ? 0 : maker.Byte();
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x] =
          SDL_MapRGBA(picture->format, maker.Byte(), maker.Byte(), maker.Byte(), alpha);
    }
  return picture;
}

std::optional<SDL_Rect> MaybeClip(MeshMaker& maker) {
  if (maker.Chance(60)) return std::nullopt;
  if (maker.Chance(5)) return SDL_Rect{10, 10, 0, 0};
  return SDL_Rect{maker.Whole(-10, kWidth - 5), maker.Whole(-10, kHeight - 5), maker.Whole(1, kWidth),
                  maker.Whole(1, kHeight)};
}

// Our drawing, or SDL's where ours declines, as the Renderer does.
bool DrawOurs(Canvas& canvas, SoftwareTriangles& triangles, SDL_Surface* picture, SDL_Texture* texture,
              const SdlMesh& mesh, SDL_BlendMode blend, const std::optional<SDL_Rect>& clip) {
  TargetPixels pixels{static_cast<uint32_t*>(canvas.surface->pixels), canvas.surface->pitch,
                        canvas.surface->format->Amask != 0, {0, 0, kWidth, kHeight}};
  if (clip && !SDL_IntersectRect(&*clip, &pixels.clip, &pixels.clip)) pixels.clip = {0, 0, 0, 0};
  const SourceTexels texels{static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w, picture->h};
  if (triangles.Draw(pixels, texels, mesh.vertices, mesh.indices, blend)) return true;
  SDL_RenderGeometry(canvas.renderer, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
  return false;
}

// Hundreds of random meshes drawn one over another by SDL on one target and by us on another:
// every pixel must match after every mesh.
void CheckSamePixels(Uint32 format, bool vectorLoops, unsigned seed) {
  MeshMaker maker(seed);
  std::vector<Uint32> backdrop(kWidth * kHeight);
  for (Uint32& pixel : backdrop) pixel = static_cast<Uint32>(maker.Whole(0, 0x7FFFFFFF)) * 2 + maker.Whole(0, 1);
  Canvas sdl(format, backdrop), ours(format, backdrop);
  SoftwareTriangles triangles(vectorLoops);
  const int sizes[][2] = {{13, 7}, {1, 1}, {64, 64}, {37, 90}, {5, 200}};
  int oursDrawn = 0, meshes = 0;
  for (const auto& size : sizes)
    for (const Alpha alpha : {Alpha::Opaque, Alpha::Holed, Alpha::InRuns}) {
      // The backdrop again: a plain framebuffer's top byte tells of a fault only until drawing
      // covers the pixel.
      for (Canvas* canvas : {&sdl, &ours}) canvas->Lay(backdrop);
      SDL_Surface* picture = Picture(maker, size[0], size[1], alpha);
      SDL_Texture* onSdl = SDL_CreateTextureFromSurface(sdl.renderer, picture);
      SDL_Texture* onOurs = SDL_CreateTextureFromSurface(ours.renderer, picture);
      for (int i = 0; i < 60; ++i, ++meshes) {
        const SdlMesh mesh = maker.Make(picture->w, picture->h);
        const SDL_BlendMode blend = maker.Chance(30) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const std::optional<SDL_Rect> clip = MaybeClip(maker);
        for (Canvas* canvas : {&sdl, &ours}) SDL_RenderSetClipRect(canvas->renderer, clip ? &*clip : nullptr);
        SDL_SetTextureBlendMode(onSdl, blend);
        SDL_SetTextureBlendMode(onOurs, blend);
        SDL_RenderGeometry(sdl.renderer, onSdl, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
        oursDrawn += DrawOurs(ours, triangles, picture, onOurs, mesh, blend, clip);
        const std::string differences = Differences(sdl, ours);
        ASSERT_EQ(differences, "") << "mesh " << meshes << " (texture " << size[0] << "x" << size[1]
                                   << " " << Describe(alpha) << ", blend " << blend << ")";
      }
      SDL_DestroyTexture(onSdl);
      SDL_DestroyTexture(onOurs);
      SDL_FreeSurface(picture);
    }
  // Most meshes are drawn by our code, not handed back to SDL.
  EXPECT_GT(oursDrawn, meshes * 3 / 4);
}

TEST(SoftwareTriangles, DrawsSdlsPixelsOnTheHeadlessTarget) {
  for (const bool vectorLoops : {true, false})
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(vectorLoops ? "vector" : "plain") + " loops, seed " + std::to_string(seed));
      CheckSamePixels(SDL_PIXELFORMAT_ARGB8888, vectorLoops, seed);
    }
}

TEST(SoftwareTriangles, DrawsSdlsPixelsOnThePlainFramebuffer) {
  for (const bool vectorLoops : {true, false})
    for (unsigned seed : {4u, 5u, 6u}) {
      SCOPED_TRACE(std::string(vectorLoops ? "vector" : "plain") + " loops, seed " + std::to_string(seed));
      CheckSamePixels(SDL_PIXELFORMAT_RGB888, vectorLoops, seed);
    }
}

Mesh ToMesh(const SdlMesh& triangles) {
  Mesh mesh;
  for (const SDL_Vertex& v : triangles.vertices)
    mesh.vertices.push_back({v.position.x, v.position.y, Color::FromBytes(v.color.r, v.color.g, v.color.b, v.color.a),
                             v.tex_coord.x, v.tex_coord.y});
  mesh.indices = triangles.indices;
  return mesh;
}

// The headless renderer draws triangles itself into the surface of its first size, and through
// SDL into the target of a size set later: the two must leave the same pixels, whatever the
// clip, and mixed with the rectangles, copies and fills SDL still draws between them.
TEST(SoftwareTriangles, HeadlessRendererDrawsAsThroughSdl) {
  std::unique_ptr<Renderer> ours = Renderer::CreateHeadless(kWidth, kHeight);
  std::unique_ptr<Renderer> sdl = Renderer::CreateHeadless(1, 1);
  sdl->SetSize(kWidth, kHeight);
  MeshMaker maker(7);
  std::vector<std::unique_ptr<Texture>> oursTextures, sdlTextures;
  for (const Alpha alpha : {Alpha::Opaque, Alpha::Holed}) {
    SDL_Surface* picture = Picture(maker, 41, 23, alpha);
    oursTextures.push_back(ours->CreateTexture(picture));
    sdlTextures.push_back(sdl->CreateTexture(picture));
    SDL_FreeSurface(picture);
  }
  for (Renderer* renderer : {ours.get(), sdl.get()}) renderer->Clear(Color{0.3f, 0.5f, 0.7f, 0.6f});
  for (int i = 0; i < 300; ++i) {
    const std::optional<SDL_Rect> clip = MaybeClip(maker);
    const Mesh mesh = ToMesh(maker.Make(41, 23));
    const size_t texture = static_cast<size_t>(maker.Whole(0, 1));
    const bool plain = maker.Chance(10);
    for (Renderer* renderer : {ours.get(), sdl.get()}) {
      renderer->SetClip(clip ? std::optional<ScreenRect>(ScreenRect{float(clip->x), float(clip->y), float(clip->w),
                                                                    float(clip->h)})
                             : std::nullopt);
      const auto& textures = renderer == ours.get() ? oursTextures : sdlTextures;
      renderer->DrawMesh(mesh, plain ? nullptr : textures[texture].get());
    }
  }
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) differing += !(ours->ReadPixel(x, y) == sdl->ReadPixel(x, y));
  EXPECT_EQ(differing, 0);
}

// Back at its first size, the headless renderer draws into its surface again, with the
// textures made meanwhile; the surface shows what was drawn into it, not the other target.
TEST(SoftwareTriangles, HeadlessRendererReturnsToItsFirstSize) {
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(kWidth, kHeight);
  renderer->SetSize(30, 20);
  MeshMaker maker(8);
  SDL_Surface* picture = Picture(maker, 9, 9, Alpha::Opaque);
  std::unique_ptr<Texture> texture = renderer->CreateTexture(picture);
  SDL_FreeSurface(picture);
  renderer->Clear(Color::White());
  renderer->SetSize(kWidth, kHeight);
  EXPECT_EQ(renderer->width(), kWidth);
  EXPECT_EQ(renderer->height(), kHeight);
  EXPECT_EQ(renderer->ReadPixel(5, 5), Color::Clear());
  Mesh mesh;
  mesh.vertices = {{2, 1, Color::White(), 0, 0}, {60, 10, Color::White(), 1, 0}, {20, 50, Color::White(), 0, 1}};
  mesh.indices = {0, 1, 2};
  renderer->DrawMesh(mesh, texture.get());
  EXPECT_EQ(renderer->ReadPixel(20, 20).a, 1.0f);
  EXPECT_EQ(renderer->ReadPixel(60, 50), Color::Clear());
}

}  // namespace
