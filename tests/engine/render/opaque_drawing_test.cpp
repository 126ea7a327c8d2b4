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
    std::vector<bool> hidden;
    for (const PixelBox& shown : HiddenSteps::Shown(list, c.area, PlainCover)) hidden.push_back(shown.empty());
    EXPECT_EQ(hidden, c.hidden) << c.what;
  }
}

struct CutCase {
  const char* what;
  std::vector<engine::Mesh> under;  // faded, drawn after a clear; then the covers, opaque
  std::vector<engine::Mesh> covers;
  std::vector<PixelBox> shown;  // of the clear and the steps under, in order
};

Mesh Box(float x0, float y0, float x1, float y1, float alpha = 1) {
  Mesh mesh;
  mesh.AddQuad(x0, y0, x1, y1, Color{1, 1, 1, alpha});
  return mesh;
}

// A step shows where no later opaque step covers it: cut from an edge by a cover spanning it
// across or down, hidden by covers that cut it all away, and whole when a cover only takes a
// piece out of its middle or a corner.
TEST(HiddenSteps, ShowOnlyPastTheCoversThatSpanThemFromAnEdge) {
  const PixelBox whole{0, 0, kSide, kSide};
  const CutCase cases[] = {
      {"the ground across the bottom", {Box(0, 0, 100, 100, 0.5f)}, {Box(0, 60, 100, 100)},
       {{0, 0, 100, 60}, {0, 0, 100, 60}}},
      {"a wall down the left", {Box(10, 10, 90, 90, 0.5f)}, {Box(0, 0, 40, 100)}, {{40, 0, 100, 100}, {40, 9, 91, 91}}},
      {"a cover narrower than the step", {Box(0, 0, 100, 100, 0.5f)}, {Box(10, 60, 100, 100)}, {whole, whole}},
      {"one cut lets the next span the rest", {Box(20, 20, 80, 80, 0.5f)},
       {Box(0, 0, 100, 50), Box(30, 40, 100, 100), Box(0, 0, 35, 100)}, {{}, {}}},
      {"a cover in the middle", {Box(0, 0, 100, 100, 0.5f)}, {Box(30, 30, 70, 70)}, {whole, whole}},
  };
  for (const CutCase& c : cases) {
    DrawList list;
    list.Restart(kSide, kSide);
    list.AddClear(Color::Black());
    for (const Mesh& mesh : c.under) list.AddMesh(mesh, nullptr);
    for (const Mesh& mesh : c.covers) list.AddMesh(mesh, nullptr);
    const std::vector<PixelBox> shown = HiddenSteps::Shown(list, whole, PlainCover);
    EXPECT_EQ(std::vector<PixelBox>(shown.begin(), shown.begin() + 1 + c.under.size()), c.shown) << c.what;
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

// A 60 x 40 picture: clear rows at the top, faint ones, a band of opaque rows (12 to 31) but
// for their softened first column and a notch in the middle of row 20, faint ones again and a
// clear last row; its colours differ texel to texel.
SDL_Surface* BandedPicture() {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      Uint8 alpha = y < 6 || y == 39 ? 0 : y < 12 || y >= 32 ? Uint8(40 * (y % 6) + 20) : 255;
      if (alpha == 255 && (x == 0 || (y == 20 && x == 30))) alpha = 200;
      static_cast<Uint32*>(pixels->pixels)[y * 60 + x] =
          SDL_MapRGBA(pixels->format, Uint8(x * 4), Uint8(255 - y * 6), Uint8(x * y), alpha);
    }
  return pixels;
}

// Over a backdrop and faded squares, which its band of opaque texels spans, the banded picture
// leaves the pixels SDL's own software renderer leaves for the same fill and copy: at its own
// size, stretched and shrunk, at whole and fractional places, whole or a part of it. Wherever the
// picture is not opaque the squares and the backdrop must have been drawn.
TEST(OpaquePictures, ABandOfOpaqueTexelsHidesOnlyWhatItCovers) {
  struct Placing {
    SDL_FRect drawn;
    SDL_Rect part;
  };
  // One above the other, so that a band across both cuts the foot of one and the head of the
  // other.
  const SDL_Rect kSquares[] = {{25, 0, 30, 45}, {25, 45, 30, 55}};
  const SDL_Rect whole{0, 0, 60, 40};
  const Placing placings[] = {
      {{5, 20, 60, 40}, whole},          {{5.6f, 20.3f, 60, 40}, whole}, {{2, 10.7f, 90, 70}, whole},
      {{0, 31.5f, 100, 23}, whole},      {{8, 25, 70, 33}, {0, 9, 60, 26}}, {{3.2f, 5.9f, 95, 88}, {10, 14, 40, 20}},
  };
  for (const Placing& p : placings) {
    std::unique_ptr<Renderer> ours = Renderer::CreateHeadless(kSide, kSide);
    ASSERT_NE(ours, nullptr);
    SDL_Surface* pixels = BandedPicture();
    const std::unique_ptr<Texture> picture = ours->CreateTexture(pixels);
    const SDL_Rect opaque{1, 21, 59, 11};  // rows 21 to 31, past the notch: more than 12 to 19
    ASSERT_TRUE(SDL_RectEquals(&picture->opaqueTexels(), &opaque));
    ours->BeginFrame();
    ours->Clear(Color{1, 0, 0, 1});
    for (const SDL_Rect& square : kSquares)
      ours->FillRect(ScreenRect{float(square.x), float(square.y), float(square.w), float(square.h)}, Color{0, 1, 0, 0.6f});
    Mesh over;
    over.AddQuad(p.drawn.x, p.drawn.y, p.drawn.x + p.drawn.w, p.drawn.y + p.drawn.h, Color::White(), p.part.x / 60.0f,
                 p.part.y / 40.0f, (p.part.x + p.part.w) / 60.0f, (p.part.y + p.part.h) / 40.0f);
    ours->DrawMesh(over, picture.get());
    ours->FinishFrame(true);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 0, 255, 0, 153);
    SDL_RenderFillRects(sdl, kSquares, 2);
    SDL_RenderCopyF(sdl, texture, &p.part, &p.drawn);
    SDL_RenderFlush(sdl);
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x], target->format, &r, &g, &b, &a);
        differing += !(ours->ReadPixel(x, y) == Color::FromBytes(r, g, b, a));
      }
    EXPECT_EQ(differing, 0) << "drawn at " << p.drawn.x << ", " << p.drawn.y << ", " << p.drawn.w << " x " << p.drawn.h;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    SDL_FreeSurface(pixels);
  }
}

}  // namespace
