#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/HiddenSteps.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kSide = 100;

Mesh Square(float x, float y, float side, float alpha = 1) {
  Mesh mesh;
  mesh.AddQuad(x, y, x + side, y + side, Color{1, 1, 1, alpha});
  return mesh;
}

// As the software renderer's cover of a plain rectangle: all of it when opaque.
PixelBox PlainCover(const DrawList::Step& step) {
  if (step.mesh.vertices[0].color.a < 1) return {};
  const ScreenRect& b = step.bounds;
  return {int(b.x), int(b.y), int(b.xMax()), int(b.yMax())};
}

struct Step {
  enum { Clear, Clip, Unclip, Mesh } kind;
  engine::Mesh mesh;
};

struct HiddenCase {
  const char* what;
  std::vector<Step> steps;
  PixelBox area;
  std::vector<bool> hidden;
};

TEST(HiddenSteps, AreThoseWhollyUnderALaterOpaqueStepDrawnUnderTheSameClip) {
  const PixelBox whole{0, 0, kSide, kSide};
  const HiddenCase cases[] = {
      {"a clear and a square under a backdrop",
       {{Step::Clear, {}}, {Step::Mesh, Square(20, 20, 10)}, {Step::Mesh, Square(0, 0, kSide)}}, whole, {true, true, false}},
      {"what is drawn after the backdrop shows",
       {{Step::Clear, {}}, {Step::Mesh, Square(0, 0, kSide)}, {Step::Mesh, Square(20, 20, 10)}}, whole, {true, false, false}},
      {"a faded backdrop hides nothing",
       {{Step::Clear, {}}, {Step::Mesh, Square(20, 20, 10)}, {Step::Mesh, Square(0, 0, kSide, 0.5f)}}, whole, {false, false, false}},
      {"a square reaching past the cover, and the clear around it",
       {{Step::Clear, {}}, {Step::Mesh, Square(55, 20, 10)}, {Step::Mesh, Square(0, 0, 60)}}, whole, {false, false, false}},
      {"a square under two covers, each over part of it",
       {{Step::Mesh, Square(40, 40, 20)}, {Step::Mesh, Square(0, 0, 50)}, {Step::Mesh, Square(50, 0, 50)}}, whole, {false, false, false}},
      {"the part past the cover is outside the area drawn",
       {{Step::Clear, {}}, {Step::Mesh, Square(40, 40, 30)}, {Step::Mesh, Square(0, 0, 60)}}, {0, 0, 50, 50}, {true, true, false}},
      {"a clip between them",
       {{Step::Clear, {}}, {Step::Clip, {}}, {Step::Mesh, Square(20, 20, 10)}, {Step::Unclip, {}}, {Step::Mesh, Square(0, 0, kSide)}},
       whole, {false, false, false, false, false}},
      {"a clear, which ignores the clip, under a clipped backdrop",
       {{Step::Clip, {}}, {Step::Clear, {}}, {Step::Mesh, Square(20, 20, 10)}, {Step::Mesh, Square(0, 0, kSide)}},
       whole, {false, false, true, false}},
  };
  for (const HiddenCase& c : cases) {
    DrawList list;
    list.Restart(kSide, kSide);
    for (const Step& step : c.steps) switch (step.kind) {
        case Step::Clear: list.AddClear(Color::Black()); break;
        case Step::Clip: list.AddClip(ScreenRect{0, 0, kSide, kSide}); break;
        case Step::Unclip: list.AddClip(std::nullopt); break;
        case Step::Mesh: list.AddMesh(step.mesh, nullptr); break;
      }
    EXPECT_EQ(HiddenSteps::Within(list, c.area, PlainCover), c.hidden) << c.what;
  }
}

// A 40 x 40 blue picture, opaque or with a transparent 10 x 10 hole at texels 10 to 20.
SDL_Surface* BluePicture(bool holed) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool hole = holed && x >= 10 && x < 20 && y >= 10 && y < 20;
      static_cast<Uint32*>(pixels->pixels)[y * 40 + x] = SDL_MapRGBA(pixels->format, 0, 0, 255, hole ? 0 : 255);
    }
  return pixels;
}

TEST(OpaquePictures, AreKnownWhenMadeAndCopiedUnblendedOnlyUntinted) {
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(kSide, kSide);
  ASSERT_NE(renderer, nullptr);
  for (const bool holed : {false, true}) {
    SDL_Surface* pixels = BluePicture(holed);
    const std::unique_ptr<Texture> picture = renderer->CreateTexture(pixels);
    SDL_FreeSurface(pixels);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->opaque(), !holed);
    EXPECT_EQ(picture->BlendFor({255, 255, 255, 255}), holed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    EXPECT_EQ(picture->BlendFor({255, 255, 255, 254}), SDL_BLENDMODE_BLEND) << "faded";
    EXPECT_EQ(picture->BlendFor({255, 200, 255, 255}), SDL_BLENDMODE_BLEND) << "tinted";
  }
}

struct CoverCase {
  const char* what;
  bool holed;
  float alpha;
  float side;  // drawn from (20, 20); 40 is the picture's own size, 80 stretches it
  int x, y;    // where to look
  SDL_Color want;
};

// A red target, a green square at (25, 25) to (55, 55), and the blue picture drawn over it:
// where the picture lets the square show, the square must have been drawn.
TEST(OpaquePictures, HideOnlyWhatTheyCoverWithOpaquePixels) {
  const CoverCase cases[] = {
      {"opaque, over the square", false, 1, 40, 40, 40, {0, 0, 255, 255}},
      {"opaque, the square's corner is not covered", false, 1, 30, 52, 52, {0, 255, 0, 255}},
      {"faded", false, 0.5f, 40, 40, 40, {0, 128, 127, 255}},
      {"faded and stretched", false, 0.5f, 80, 40, 40, {0, 128, 127, 255}},
      {"faded and stretched, past the square", false, 0.5f, 80, 90, 90, {128, 0, 127, 255}},
      {"through its hole", true, 1, 40, 35, 35, {0, 255, 0, 255}},
      {"through its hole, stretched", true, 1, 80, 50, 50, {0, 255, 0, 255}},
  };
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(kSide, kSide);
  ASSERT_NE(renderer, nullptr);
  for (const CoverCase& c : cases) {
    SDL_Surface* pixels = BluePicture(c.holed);
    const std::unique_ptr<Texture> picture = renderer->CreateTexture(pixels);
    SDL_FreeSurface(pixels);
    renderer->BeginFrame();
    renderer->Clear(Color{1, 0, 0, 1});
    renderer->FillRect(ScreenRect{25, 25, 30, 30}, Color{0, 1, 0, 1});
    Mesh over;
    over.AddQuad(20, 20, 20 + c.side, 20 + c.side, Color{1, 1, 1, c.alpha});
    renderer->DrawMesh(over, picture.get());
    renderer->FinishFrame(true);
    const Color got = renderer->ReadPixel(c.x, c.y);
    const auto near = [](float channel, Uint8 want) { return std::abs(channel * 255 - want) <= 2; };
    EXPECT_TRUE(near(got.r, c.want.r) && near(got.g, c.want.g) && near(got.b, c.want.b) && near(got.a, c.want.a))
        << c.what << ": got " << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255 << ", " << got.a * 255;
  }
}

}  // namespace
