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
  // The scratch a tile is stretched into, and the one it is read back into to be copied.
  constexpr int kScratches = 2;
  EXPECT_EQ(Texture::liveCount(), before + kScratches) << "a first draw keeps nothing (but the scratches)";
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

}  // namespace
