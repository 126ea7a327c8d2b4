#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Sprite.h"
#include "RandomPicks.h"
#include "SoftwareCanvas.h"

using namespace engine;
using testing_support::Differences;
using testing_support::SoftwareCanvas;

namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 49;

// An untextured mesh, as a shape makes one.
using Shape = testing_support::SdlMesh;

// Random untextured meshes of the kinds shapes make (fans, thin outlines, rectangles SDL fills
// as one, triangulated polygons), with the awkward cases around them.
class ShapeMaker : public testing_support::RandomPicks {
 public:
  using RandomPicks::RandomPicks;

  Shape Make() {
    PickColors();
    switch (Whole(0, 6)) {
      case 0:
      case 1: return Fan();
      case 2: return Needles();
      case 3: return Rectangles();
      case 4: return Grid();
      case 5: return Loose();
      default: return Degenerate();
    }
  }

 private:
  // Alpha 0 and 255 often, one colour for the whole mesh mostly, a colour at each corner now
  // and then.
  Uint8 Alpha() { return Chance(25) ? 0 : Chance(40) ? 255 : Byte(); }
  SDL_Color Color() { return {Byte(), Byte(), Byte(), Alpha()}; }
  void PickColors() {
    const SDL_Color one = Color();
    perVertex_ = Chance(20);
    colors_.assign(16, one);
    if (perVertex_)
      for (SDL_Color& c : colors_) c = Color();
  }
  // On a pixel's edge, on its centre, or anywhere, partly off the target now and then.
  float Coordinate(int size) {
    const int whole = Whole(-25, size + 25);
    if (Chance(25)) return static_cast<float>(whole);
    if (Chance(25)) return whole + 0.5f;
    return Real(-25, static_cast<float>(size + 25));
  }
  SDL_Vertex At(float x, float y, size_t corner) { return {{x, y}, colors_[corner % colors_.size()], {0, 0}}; }

  // An ellipse or a convex polygon as a fan from its first corner, either winding: thin slivers
  // near the first corner, each sharing an edge with the next.
  Shape Fan() {
    const float cx = Coordinate(kWidth), cy = Coordinate(kHeight), rx = Real(0.3f, 60), ry = Real(0.3f, 45);
    const int corners = Whole(3, 40);
    const float turn = Chance(50) ? 6.2832f : -6.2832f;
    Shape shape;
    for (int i = 0; i < corners; ++i) {
      const float angle = turn * static_cast<float>(i) / static_cast<float>(corners);
      shape.vertices.push_back(At(cx + rx * std::cos(angle), cy + ry * std::sin(angle), static_cast<size_t>(i)));
    }
    for (int i = 1; i + 1 < corners; ++i) shape.indices.insert(shape.indices.end(), {0, i, i + 1});
    return shape;
  }
  // Long thin triangles, a pixel wide or less, as an outline's pieces are.
  Shape Needles() {
    Shape shape;
    const int count = Whole(1, 6);
    for (int i = 0; i < count; ++i) {
      const float x = Coordinate(kWidth), y = Coordinate(kHeight), dx = Real(-80, 80), dy = Real(-60, 60), w = Real(0.05f, 1.5f);
      const int first = static_cast<int>(shape.vertices.size());
      shape.vertices.push_back(At(x, y, shape.vertices.size()));
      shape.vertices.push_back(At(x + dx, y + dy, shape.vertices.size()));
      shape.vertices.push_back(At(x + dx + w, y + dy + (Chance(50) ? w : 0), shape.vertices.size()));
      shape.indices.insert(shape.indices.end(), {first, first + 1, first + 2});
    }
    return shape;
  }
  // Axis-aligned rectangles of two triangles, which SDL fills as rectangles, between ones that
  // are almost rectangles and stay triangles; as a rectangle shape's fan makes them.
  Shape Rectangles() {
    Shape shape;
    const int count = Whole(1, 3);
    for (int i = 0; i < count; ++i) {
      const float x0 = Coordinate(kWidth), y0 = Coordinate(kHeight);
      const float x1 = x0 + (Chance(10) ? Real(0.05f, 1) : Real(1, 60)), y1 = y0 + (Chance(10) ? Real(0.05f, 1) : Real(1, 40));
      const int first = static_cast<int>(shape.vertices.size());
      for (const SDL_FPoint corner : {SDL_FPoint{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        shape.vertices.push_back(At(corner.x, corner.y, Chance(90) ? 0 : shape.vertices.size()));
      if (Chance(20)) shape.vertices.back().position.x += 0.5f;
      const std::vector<int> order = Chance(50) ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{3, 0, 1, 1, 2, 3};
      for (int k : order) shape.indices.push_back(first + k);
    }
    return shape;
  }
  // A strip of cells, each two triangles sharing their diagonal and their sides with the
  // neighbours: every shared edge's pixels belong to exactly one triangle.
  Shape Grid() {
    const int columns = Whole(1, 5), rows = Whole(1, 4);
    const float x = Coordinate(kWidth), y = Coordinate(kHeight), w = Real(0.5f, 20), h = Real(0.5f, 15), skew = Real(-5, 5);
    Shape shape;
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c)
        shape.vertices.push_back(At(x + c * w + r * skew + Real(-0.5f, 0.5f), y + r * h, shape.vertices.size()));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const int a = r * (columns + 1) + c, b = a + 1, d = a + columns + 1, e = d + 1;
        shape.indices.insert(shape.indices.end(), {a, b, e, a, e, d});
      }
    return shape;
  }
  // Triangles of any size, some far larger than the target.
  Shape Loose() {
    Shape shape;
    const int count = Whole(1, 4);
    const float reach = Chance(30) ? 300.0f : 0.0f;
    for (int i = 0; i < count * 3; ++i) {
      shape.vertices.push_back(At(Coordinate(kWidth) + Real(-reach, reach), Coordinate(kHeight) + Real(-reach, reach), static_cast<size_t>(i)));
      shape.indices.push_back(i);
    }
    return shape;
  }
  // Flat triangles, two corners in one place, and meshes of too few corners.
  Shape Degenerate() {
    const float x = Coordinate(kWidth), y = Coordinate(kHeight), dx = Real(-20, 20), dy = Real(-20, 20);
    Shape shape;
    shape.vertices = {At(x, y, 0), At(x + dx, y + dy, 1), At(x + 2 * dx, y + 2 * dy, 2), At(x, y, 3)};
    shape.indices = {0, 1, 2, 0, 3, 1};
    if (Chance(30)) {
      shape.vertices.resize(2);
      shape.indices = {0, 1, 1, 0, 0, 1};
    }
    return shape;
  }

  std::vector<SDL_Color> colors_;
  bool perVertex_ = false;
};

// Where drawing lands: SDL's viewport (moving every position by whole pixels and clipping to
// it) and its clip rectangle inside it.
struct DrawPlace {
  SDL_Rect viewport;
  std::optional<SDL_Rect> clip;
};

DrawPlace PickPlace(ShapeMaker& maker) {
  DrawPlace place{{0, 0, kWidth, kHeight}, std::nullopt};
  if (maker.Chance(30))
    place.viewport = {maker.Whole(-20, 20), maker.Whole(-20, 20), maker.Whole(10, kWidth + 20), maker.Whole(10, kHeight + 20)};
  if (maker.Chance(40)) {
    place.clip = maker.Chance(8) ? SDL_Rect{10, 10, 0, 0}
                                 : SDL_Rect{maker.Whole(-10, kWidth - 5), maker.Whole(-10, kHeight - 5),
                                            maker.Whole(1, kWidth), maker.Whole(1, kHeight)};
  }
  return place;
}

void SetPlace(const SoftwareCanvas& canvas, const DrawPlace& place) {
  SDL_RenderSetViewport(canvas.renderer, &place.viewport);
  SDL_RenderSetClipRect(canvas.renderer, place.clip ? &*place.clip : nullptr);
}

// The pixels SDL may draw into: the viewport and the clip moved with it, within the target.
TargetPixels PixelsOf(const SoftwareCanvas& canvas, const DrawPlace& place) {
  TargetPixels pixels{static_cast<uint32_t*>(canvas.surface->pixels), canvas.surface->pitch,
                      canvas.surface->format->Amask != 0, {0, 0, canvas.surface->w, canvas.surface->h}};
  SDL_Rect within = place.viewport;
  if (place.clip) {
    const SDL_Rect moved{place.clip->x + within.x, place.clip->y + within.y, place.clip->w, place.clip->h};
    if (!SDL_IntersectRect(&within, &moved, &within)) within = {0, 0, 0, 0};
  }
  if (!SDL_IntersectRect(&within, &pixels.clip, &pixels.clip)) pixels.clip = {0, 0, 0, 0};
  return pixels;
}

void DrawThroughSdl(const SoftwareCanvas& canvas, const Shape& shape) {
  SDL_RenderGeometry(canvas.renderer, nullptr, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                     shape.indices.data(), static_cast<int>(shape.indices.size()));
  SDL_RenderFlush(canvas.renderer);
}

// Our filler, or SDL where ours declines, as the renderer and the rasteriser do.
bool DrawOurs(const SoftwareCanvas& canvas, SoftwareTriangles& triangles, const Shape& shape, SDL_BlendMode blend,
              const DrawPlace& place) {
  if (triangles.Fill(PixelsOf(canvas, place), shape.vertices, shape.indices, blend, {place.viewport.x, place.viewport.y}))
    return true;
  DrawThroughSdl(canvas, shape);
  return false;
}

// Hundreds of random meshes drawn one over another by SDL on one target and by us on another:
// every pixel, alpha and top byte included, must match after every mesh.
void CheckSamePixels(Uint32 format, unsigned seed) {
  ShapeMaker maker(seed);
  std::vector<Uint32> backdrop(kWidth * kHeight);
  for (Uint32& pixel : backdrop) pixel = static_cast<Uint32>(maker.Whole(0, 0x7FFFFFFF)) * 2 + maker.Whole(0, 1);
  SoftwareCanvas sdl(kWidth, kHeight, format, backdrop), ours(kWidth, kHeight, format, backdrop);
  SoftwareTriangles triangles;
  int oursDrawn = 0;
  constexpr int kMeshes = 600;
  for (int i = 0; i < kMeshes; ++i) {
    const Shape shape = maker.Make();
    const SDL_BlendMode blend = maker.Chance(25) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const DrawPlace place = PickPlace(maker);
    for (const SoftwareCanvas* canvas : {&sdl, &ours}) {
      SetPlace(*canvas, place);
      SDL_SetRenderDrawBlendMode(canvas->renderer, blend);
    }
    DrawThroughSdl(sdl, shape);
    oursDrawn += DrawOurs(ours, triangles, shape, blend, place);
    ASSERT_EQ(Differences(sdl, ours), "") << "mesh " << i << ", blend " << blend << ", viewport " << place.viewport.x
                                          << "," << place.viewport.y;
  }
  EXPECT_GT(oursDrawn, kMeshes * 95 / 100);
}

TEST(UntexturedTriangles, FillSdlsPixelsOnTheHeadlessTarget) {
  for (unsigned seed : {11u, 12u, 13u}) CheckSamePixels(SDL_PIXELFORMAT_ARGB8888, seed);
}

TEST(UntexturedTriangles, FillSdlsPixelsOnThePlainFramebuffer) {
  for (unsigned seed : {14u, 15u, 16u}) CheckSamePixels(SDL_PIXELFORMAT_RGB888, seed);
}

// Corners too far out for SDL's 32-bit arithmetic, and blends other than none and blend, are
// SDL's to draw: nothing is drawn by ours.
TEST(UntexturedTriangles, LeaveToSdlWhatTheyCannotMatch) {
  const std::vector<Uint32> backdrop(kWidth * kHeight, 0x80402010);
  SoftwareCanvas canvas(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888, backdrop);
  const TargetPixels pixels{static_cast<uint32_t*>(canvas.surface->pixels), canvas.surface->pitch, true, {0, 0, kWidth, kHeight}};
  const SDL_Color red{255, 0, 0, 255};
  const std::vector<SDL_Vertex> far = {{{1, 1}, red, {}}, {{9000, 2}, red, {}}, {{3, 40}, red, {}}};
  const std::vector<SDL_Vertex> near = {{{1, 1}, red, {}}, {{60, 2}, red, {}}, {{3, 40}, red, {}}};
  SoftwareTriangles triangles;
  EXPECT_FALSE(triangles.Fill(pixels, far, {0, 1, 2}, SDL_BLENDMODE_BLEND));
  EXPECT_FALSE(triangles.Fill(pixels, near, {0, 1, 2}, SDL_BLENDMODE_BLEND, {0, -8100}));
  EXPECT_FALSE(triangles.Fill(pixels, near, {0, 1, 2}, SDL_BLENDMODE_ADD));
  EXPECT_FALSE(triangles.Fill(pixels, near, {0, 1, 3}, SDL_BLENDMODE_BLEND));
  EXPECT_FALSE(triangles.Fill(pixels, near, {0, 1}, SDL_BLENDMODE_BLEND));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(canvas.Row(y)[x], 0x80402010u) << x << "," << y;
}

std::vector<SDL_Vertex> SdlVerticesOf(const Mesh& mesh) {
  std::vector<SDL_Vertex> vertices;
  for (const Vertex& v : mesh.vertices)
    vertices.push_back({{v.x, v.y},
                        {static_cast<Uint8>(std::lround(v.color.r * 255)), static_cast<Uint8>(std::lround(v.color.g * 255)),
                         static_cast<Uint8>(std::lround(v.color.b * 255)), static_cast<Uint8>(std::lround(v.color.a * 255))},
                        {0, 0}});
  return vertices;
}

// The game's own pictures, their shapes as the rasteriser lays them out supersampled (y down),
// drawn whole and as a band further down the picture, on a clear target as a picture starts.
TEST(UntexturedTriangles, FillTheGamesPicturesAsSdlDoes) {
  constexpr int kSide = 240;
  for (const char* name : {"Props/Rain", "UI/PanelComplete", "UI/IconStar", "Scenery/Level1/Wallpaper", "Props/Barn"}) {
    const std::filesystem::path file = std::filesystem::path(STORYPICK_SOURCE_DIR) / "assets/Sprites" / (std::string(name) + ".json");
    std::string error;
    const std::shared_ptr<Sprite> sprite = Sprite::LoadAsset(file, file.stem().string(), error);
    ASSERT_TRUE(sprite) << error;
    const float scale = kSide / std::max(sprite->width(), sprite->height());
    Mesh mesh;
    for (const VectorShape& shape : sprite->shapes())
      shape.AppendTo(mesh, {scale, 0, 0, -scale, 0, sprite->height() * scale}, Color::White());
    const Shape shape{SdlVerticesOf(mesh), mesh.indices};
    for (const int top : {0, 37}) {
      const std::vector<Uint32> clear(kSide * kSide, 0);
      SoftwareCanvas sdl(kSide, kSide, SDL_PIXELFORMAT_ARGB8888, clear), ours(kSide, kSide, SDL_PIXELFORMAT_ARGB8888, clear);
      const DrawPlace place{{0, -top, kSide, kSide + top}, std::nullopt};
      SetPlace(sdl, place);
      SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
      DrawThroughSdl(sdl, shape);
      SoftwareTriangles triangles;
      ASSERT_TRUE(triangles.Fill(PixelsOf(ours, place), shape.vertices, shape.indices, SDL_BLENDMODE_BLEND, {0, -top}));
      EXPECT_EQ(Differences(sdl, ours), "") << name << " from row " << top;
    }
  }
}

}  // namespace
