#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

DrawList Frame(std::initializer_list<Mesh> meshes, std::optional<ScreenRect> clip = std::nullopt, int width = kWidth) {
  DrawList list;
  list.Restart(width, kHeight);
  list.AddClear(Color::Black());
  if (clip) list.AddClip(clip);
  for (const Mesh& mesh : meshes) list.AddMesh(mesh, nullptr);
  return list;
}

Mesh Quad(float x, float y, float side = 10) {
  Mesh mesh;
  mesh.AddQuad(x, y, x + side, y + side, Color::White());
  return mesh;
}

struct DamageCase {
  const char* what;
  DrawList shown, next;
  std::optional<std::vector<PixelBox>> boxes;
};

TEST(FrameDamage, BoxesAroundWhatChanged) {
  const Mesh still = Quad(100, 100), moved = Quad(20, 20), other = Quad(20.5f, 22);
  const std::vector<DamageCase> cases = {
      {"alike", Frame({still, moved}), Frame({still, moved}), std::vector<PixelBox>{}},
      {"one moved: its old and new place, merged where they overlap", Frame({still, moved}), Frame({still, other}),
       std::vector<PixelBox>{{19, 19, 32, 33}}},
      {"one appeared", Frame({still}), Frame({still, moved}), std::vector<PixelBox>{{19, 19, 31, 31}}},
      {"one went", Frame({moved, still}), Frame({still}), std::vector<PixelBox>{{19, 19, 31, 31}}},
      {"off the target: only the part on it", Frame({Quad(-5, -5)}), Frame({Quad(-6, -5)}),
       std::vector<PixelBox>{{0, 0, 6, 6}}},
      {"another clip", Frame({still}), Frame({still}, ScreenRect{0, 0, 50, 50}), std::nullopt},
      {"another size", Frame({still}), Frame({still}, std::nullopt, kWidth + 1), std::nullopt},
      {"most of the target", Frame({Quad(0, 0, 150)}), Frame({Quad(1, 0, 150)}), std::nullopt},
  };
  for (const DamageCase& c : cases) EXPECT_EQ(FrameDamage::Between(c.shown, c.next), c.boxes) << c.what;
}

TEST(FrameDamage, ManyChangesFarApartMergeIntoAFewBoxes) {
  std::vector<PixelBox> boxes;
  for (int i = 0; i < 12; ++i) FrameDamage::Add(boxes, {i * 15, (i % 3) * 40, i * 15 + 5, (i % 3) * 40 + 5});
  EXPECT_EQ(boxes.size(), FrameDamage::kMostBoxes);
  for (int i = 0; i < 12; ++i) {
    const PixelBox added{i * 15, (i % 3) * 40, i * 15 + 5, (i % 3) * 40 + 5};
    bool covered = false;
    for (const PixelBox& box : boxes)
      covered |= box.x0 <= added.x0 && box.y0 <= added.y0 && box.x1 >= added.x1 && box.y1 >= added.y1;
    EXPECT_TRUE(covered) << "box " << i;
  }
}

// A software renderer drawing only around what changed must leave exactly the pixels of a
// whole frame, with everything that can go wrong at a box's edge: stretched pictures (also one
// wider than the stretch's tiles and hanging off the target), rotated triangles, a clip, a
// tinted picture, something appearing and going.
class PartialFrames : public testing::Test {
 protected:
  void SetUp() override {
    partial = Renderer::CreateHeadless(kWidth, kHeight);
    whole = Renderer::CreateHeadless(kWidth, kHeight);
    ASSERT_TRUE(partial && whole);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < pixels->h; ++y)
      for (int x = 0; x < pixels->w; ++x) {
        const Uint8 alpha = static_cast<Uint8>(std::clamp(40 * std::min({x, y, 36 - x, 22 - y}), 0, 255));
        static_cast<Uint32*>(pixels->pixels)[y * pixels->w + x] =
            SDL_MapRGBA(pixels->format, Uint8(x * 7), Uint8(y * 11), Uint8(255 - x * 5), alpha);
      }
    partialPicture = partial->CreateTexture(pixels);
    wholePicture = whole->CreateTexture(pixels);
    SDL_FreeSurface(pixels);
  }

  // Frame t; the strip and the clipped picture move with `slide`, the triangle turns with t.
  static void Draw(Renderer& renderer, const Texture& picture, int t, int slide) {
    renderer.Clear(Color{0.2f, 0.3f, 0.4f, 1});
    Mesh mesh;
    mesh.AddQuad(-300 + 3.3f * slide, 90, 400 + 3.3f * slide, 140, Color::White());  // 700 wide, sliding
    renderer.DrawMesh(mesh, &picture);
    mesh.Clear();
    mesh.AddQuad(30, 20, 30 + 51.7f, 20 + 40.2f, Color::White());  // still, stretched
    renderer.DrawMesh(mesh, &picture);
    renderer.DrawMesh(Turning(0.2f * t), &picture);
    renderer.SetClip(ScreenRect{120.4f, 10.6f, 60, 50});
    mesh.Clear();
    mesh.AddQuad(110 + slide % 7, 5, 170 + slide % 7, 45, Color{1, 1, 1, 0.6f});
    renderer.DrawMesh(mesh, &picture);
    renderer.SetClip(std::nullopt);
    if (slide % 4 < 2) renderer.FillRect(ScreenRect{150.5f, 100, 20, 30}, Color{0, 1, 0, 0.5f});
  }

  // Frame t of a scene whose backdrop stays still, but for one slide at frame 50 and a picture
  // low in it that blinks for a few frames from 70, under a triangle that turns every frame
  // within the backdrop's clip, a mark that comes and goes and an opaque one over the backdrop.
  static void DrawOverStillBackdrop(Renderer& renderer, const Texture& picture, int t) {
    renderer.Clear(Color{0.2f, 0.3f, 0.4f, 1});
    const float slide = t < 50 ? 0 : 3.3f;
    Mesh mesh;
    mesh.AddQuad(-300 + slide, 90, 400 + slide, 140, Color::White());
    renderer.DrawMesh(mesh, &picture);
    mesh.Clear();
    mesh.AddQuad(30, 20, 30 + 51.7f, 20 + 40.2f, Color{1, 1, 1, t >= 70 && t < 75 && t % 2 ? 0.5f : 1});
    renderer.DrawMesh(mesh, &picture);
    renderer.SetClip(ScreenRect{20.4f, 10.6f, 150, 60});
    mesh.Clear();
    mesh.AddQuad(110, 5, 170, 45, Color{1, 1, 1, 0.6f});
    renderer.DrawMesh(mesh, &picture);
    renderer.DrawMesh(Turning(0.2f * t), &picture);
    renderer.SetClip(std::nullopt);
    if (t % 4 < 2) renderer.FillRect(ScreenRect{150.5f, 100, 20, 30}, Color{0, 1, 0, 0.5f});
    if (t % 8 < 4) renderer.FillRect(ScreenRect{0, 95, 40, 30}, Color{1, 0, 0, 1});
  }

  // A triangle of the picture, tinted, turned by the angle about (60, 60).
  static Mesh Turning(float angle) {
    Mesh mesh;
    mesh.vertices = {{60 + 30 * std::cos(angle), 60 + 30 * std::sin(angle), Color{1, 0.5f, 0, 0.7f}, 0, 0},
                     {60 - 30 * std::sin(angle), 60 + 30 * std::cos(angle), Color{1, 0.5f, 0, 0.7f}, 1, 0},
                     {60 - 20 * std::cos(angle), 60 - 20 * std::sin(angle), Color{1, 0.5f, 0, 0.7f}, 0.5f, 1}};
    mesh.indices = {0, 1, 2};
    return mesh;
  }

  static size_t Differing(Renderer& a, Renderer& b) {
    const std::vector<Uint32> got = Pixels(a), want = Pixels(b);
    size_t differing = 0;
    for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
    return differing;
  }

  static std::vector<Uint32> Pixels(Renderer& renderer) {
    std::vector<Uint32> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
  }

  std::unique_ptr<Renderer> partial, whole;
  std::unique_ptr<Texture> partialPicture, wholePicture;
};

TEST_F(PartialFrames, LeaveThePixelsOfAWholeFrame) {
  for (int t = 0; t < 40; ++t) {
    partial->BeginFrame();
    Draw(*partial, *partialPicture, t, t / 2);
    partial->FinishFrame(false);
    whole->BeginFrame();
    Draw(*whole, *wholePicture, t, t / 2);
    whole->FinishFrame(true);
    ASSERT_EQ(Differing(*partial, *whole), 0u) << "frame " << t;
  }
}

// The backdrop is kept once it has stood still, made again of fewer steps when one of them
// blinks and of more once it stops, and let go when it slides; `whole` draws every frame from
// nothing, as though it had shown none before.
TEST_F(PartialFrames, KeepingAStillBackdropLeavesThePixelsOfAWholeFrame) {
  for (int t = 0; t < 120; ++t) {
    partial->BeginFrame();
    DrawOverStillBackdrop(*partial, *partialPicture, t);
    partial->FinishFrame(false);
    whole->BeginFrame();
    DrawOverStillBackdrop(*whole, *wholePicture, t);
    whole->ForgetShownFrame();
    whole->FinishFrame(true);
    ASSERT_EQ(Differing(*partial, *whole), 0u) << "frame " << t;
  }
}

TEST_F(PartialFrames, DrawOnlyAroundWhatChanged) {
  partial->BeginFrame();
  Draw(*partial, *partialPicture, 0, 0);
  partial->FinishFrame(false);
  // Marks drawn outside any frame: one where nothing changes, one where the triangle turns.
  partial->FillRect(ScreenRect{5, 145, 3, 3}, Color{1, 0, 1, 1});
  partial->FillRect(ScreenRect{60, 60, 1, 1}, Color{1, 0, 1, 1});
  partial->BeginFrame();
  Draw(*partial, *partialPicture, 1, 0);
  partial->FinishFrame(false);
  const std::vector<Uint32> pixels = Pixels(*partial);
  EXPECT_EQ(pixels[146 * kWidth + 6], 0xFFFF00FFu) << "left alone";
  EXPECT_NE(pixels[60 * kWidth + 60], 0xFFFF00FFu) << "drawn again";
}

}  // namespace
