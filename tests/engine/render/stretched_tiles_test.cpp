#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/StretchedTiles.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// A 300 x 37 picture whose every texel differs from its neighbours in colour and alpha, so a
// tile stretched from the wrong texels, or kept from another picture, shows.
SDL_Surface* Pattern(int seed) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 300, 37, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x)
      static_cast<Uint32*>(pixels->pixels)[y * pixels->w + x] =
          SDL_MapRGBA(pixels->format, Uint8(x * 7 + seed), Uint8(y * 31), Uint8(x + y * seed), Uint8(x * 3 + y * 5 + 40));
  return pixels;
}

std::unique_ptr<Texture> PictureOn(Renderer& renderer, int seed) {
  SDL_Surface* pixels = Pattern(seed);
  std::unique_ptr<Texture> picture = renderer.CreateTexture(pixels);
  SDL_FreeSurface(pixels);
  return picture;
}

struct Placing {
  float x;
  Color tint;
  int seed;  // which picture
};

// The picture stretched to 620 x 300 over a backdrop, from (`x`, -150): tiles of 248 x 256, of
// which two across and two down reach the target.
void DrawFrame(Renderer& renderer, const Texture& picture, const Placing& placing) {
  renderer.BeginFrame();
  renderer.Clear(Color{0.2f, 0.4f, 0.6f, 1});
  Mesh mesh;
  mesh.AddQuad(placing.x, -150, placing.x + 620, 150, placing.tint);
  renderer.DrawMesh(mesh, &picture);
}

std::vector<Color> Pixels(Renderer& renderer) {
  std::vector<Color> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(renderer.ReadPixel(x, y));
  return pixels;
}

// A picture sliding past, faded and tinted in turn, and replaced by another of the same size
// (whose texture may take the dead one's address), drawn from the tiles kept frame to frame and
// only where the frame changed: every frame must show what the picture stretched afresh shows.
TEST(StretchedTiles, KeptTilesDrawThePixelsOfAFreshStretch) {
  const std::vector<Placing> frames = {
      {-200, Color::White(), 1},          {-200, Color::White(), 1}, {-213, Color::White(), 1},
      {-213, Color{1, 1, 1, 0.5f}, 1},    {-226, Color{1, 0.5f, 0.8f, 1}, 1}, {-226, Color::White(), 2},
      {-239, Color{0.9f, 1, 1, 0.7f}, 2}, {-239, Color::White(), 2},
  };
  std::unique_ptr<Renderer> playing = Renderer::CreateHeadless(kWidth, kHeight);
  ASSERT_NE(playing, nullptr);
  std::unique_ptr<Texture> picture;
  int pictureSeed = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Placing& placing = frames[i];
    if (placing.seed != pictureSeed) {
      picture.reset();
      picture = PictureOn(*playing, placing.seed);
      pictureSeed = placing.seed;
    }
    DrawFrame(*playing, *picture, placing);
    playing->FinishFrame(false);

    std::unique_ptr<Renderer> fresh = Renderer::CreateHeadless(kWidth, kHeight);
    const std::unique_ptr<Texture> freshPicture = PictureOn(*fresh, placing.seed);
    DrawFrame(*fresh, *freshPicture, placing);
    fresh->FinishFrame(true);
    EXPECT_EQ(Pixels(*playing), Pixels(*fresh)) << "frame " << i;
  }
}

// Kept from a tile's second draw on, and let go once the tile has not been drawn for a while.
TEST(StretchedTiles, AreKeptWhileDrawnAndLetGoWhenIdle) {
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  const std::unique_ptr<Texture> picture = PictureOn(*renderer, 1);
  const int before = Texture::liveCount();
  const Placing still{-200, Color::White(), 1};
  DrawFrame(*renderer, *picture, still);
  renderer->FinishFrame(true);
  // The scratch a tile is stretched into for a draw that keeps nothing.
  constexpr int kScratches = 1;
  EXPECT_EQ(Texture::liveCount(), before + kScratches) << "a first draw keeps nothing (but the scratch)";
  DrawFrame(*renderer, *picture, still);
  renderer->FinishFrame(true);
  const int kept = Texture::liveCount() - before - kScratches;
  EXPECT_EQ(kept, 2 * 2) << "the tiles on the target: two across, two down";
  for (long frame = 0; frame <= StretchedTiles::kIdleFrames; ++frame) {
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->FinishFrame(true);
  }
  EXPECT_EQ(Texture::liveCount(), before + kScratches);
}

// Full, the tiles make room for a new one by letting go of those drawn least lately, and never
// of one drawn in the frame that asks.
TEST(StretchedTiles, MakeRoomFromTheTilesDrawnLeastLately) {
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  const std::unique_ptr<Texture> picture = PictureOn(*renderer, 1);
  constexpr int kSide = 256;
  constexpr int kRoom = static_cast<int>(StretchedTiles::kMostBytes / (kSide * kSide * 4));
  SDL_Surface* tilePixels = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  int stretches = 0;
  const StretchedTiles::Stretch stretch = [&] {
    ++stretches;
    return renderer->CreateTexture(tilePixels);
  };
  StretchedTiles tiles;
  // Each tile of its own texels; drawn twice, so that it is kept.
  const auto draw = [&](int tile) {
    const SDL_Rect part{tile, 0, 1, 1};
    tiles.Find(*picture, part, {kSide, kSide}, stretch);
    return tiles.Find(*picture, part, {kSide, kSide}, stretch);
  };
  for (int tile = 0; tile < kRoom; ++tile) {
    EXPECT_NE(draw(tile), nullptr) << "tile " << tile << " fits";
    tiles.EndFrame();
  }
  EXPECT_NE(draw(kRoom), nullptr) << "a tile past the room is kept in the place of the oldest";
  EXPECT_EQ(stretches, kRoom + 1);
  EXPECT_EQ(tiles.Find(*picture, {0, 0, 1, 1}, {kSide, kSide}, stretch), nullptr) << "the oldest is gone";
  EXPECT_NE(tiles.Find(*picture, {1, 0, 1, 1}, {kSide, kSide}, stretch), nullptr) << "the next oldest stays";
  EXPECT_EQ(stretches, kRoom + 1);

  // In one frame every kept tile is drawn: a new one then finds no room and is not kept.
  tiles.EndFrame();
  for (int tile = 1; tile <= kRoom; ++tile) EXPECT_NE(draw(tile), nullptr) << "tile " << tile;
  EXPECT_EQ(draw(kRoom + 1), nullptr);
  EXPECT_EQ(stretches, kRoom + 1);
  SDL_FreeSurface(tilePixels);
}

// A picture of one tile, stretched and blended over a backdrop by the renderer, leaves the
// pixels SDL's own software renderer leaves for the same scaled copy with its linear filter:
// shrunk and grown, along one side or both, and from a part of the picture.
TEST(StretchedTiles, OneTileStretchesAsSdlsRendererDoes) {
  struct Case {
    SDL_Rect part;
    SDL_Rect drawn;
  };
  const Case cases[] = {
      {{0, 0, 300, 37}, {3, 5, 190, 31}},   {{0, 0, 300, 37}, {0, 0, 200, 120}},
      {{40, 3, 90, 30}, {11, 7, 131, 97}},  {{0, 0, 300, 37}, {20, 10, 150, 37}},
      {{7, 0, 120, 37}, {1, 2, 120, 113}},  {{0, 10, 64, 9}, {30, 40, 43, 6}},
  };
  for (const Case& test : cases) {
    std::unique_ptr<Renderer> ours = Renderer::CreateHeadless(kWidth, kHeight);
    ASSERT_NE(ours, nullptr);
    const std::unique_ptr<Texture> picture = PictureOn(*ours, 3);
    ours->BeginFrame();
    ours->Clear(Color{0.2f, 0.4f, 0.6f, 1});
    const SDL_Rect& d = test.drawn;
    const float w = 300, h = 37;
    Mesh mesh;
    mesh.AddQuad(float(d.x), float(d.y), float(d.x + d.w), float(d.y + d.h), Color::White(), test.part.x / w,
                 test.part.y / h, (test.part.x + test.part.w) / w, (test.part.y + test.part.h) / h);
    ours->DrawMesh(mesh, picture.get());
    ours->FinishFrame(true);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* pattern = Pattern(3);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, pattern);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(sdl, 51, 102, 153, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, texture, &test.part, &test.drawn);
    SDL_RenderFlush(sdl);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Uint32 pixel = static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, target->format, &r, &g, &b, &a);
        differing += !(ours->ReadPixel(x, y) == Color::FromBytes(r, g, b, a));
      }
    EXPECT_EQ(differing, 0) << test.part.w << "x" << test.part.h << " drawn at " << d.w << "x" << d.h;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(pattern);
    SDL_FreeSurface(target);
  }
}

}  // namespace
