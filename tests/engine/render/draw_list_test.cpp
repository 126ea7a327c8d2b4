/*
 * Compares draw lists, the recorded steps of a frame, with one another. Frame() records a clear
 * and then one mesh, and the tests change one thing at a time, such as the texture, a vertex or
 * the width, to see whether equality notices. No frame is drawn; the fixture's renderer serves
 * only to make textures.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

class DrawListTest : public testing_support::RenderFixture {
 protected:
  std::unique_ptr<Texture> MakeTexture() {
    // Two textures from here have the same size and contents, so a comparison can tell them apart
    // only by identity.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    std::unique_ptr<Texture> texture = renderer->CreateTexture(pixels);
    SDL_FreeSurface(pixels);
    return texture;
  }
  static DrawList Frame(const Mesh& mesh, const Texture* texture, int width = 200) {
    DrawList list;
    list.Restart(width, 300);
    list.AddClear(Color::Black());
    list.AddMesh(mesh, texture);
    return list;
  }
};

// A texture is known by its serial, not its address: a picture made where a freed one was is
// another picture, and a list that names a freed texture still compares.
TEST_F(DrawListTest, TexturesCompareByWhatTheyAreNotWhereTheyLive) {
  Mesh quad;
  quad.AddQuad(10, 10, 50, 50, Color::White());
  std::unique_ptr<Texture> first = MakeTexture();
  const DrawList before = Frame(quad, first.get());
  EXPECT_TRUE(before == Frame(quad, first.get()));
  first.reset();
  const std::unique_ptr<Texture> second = MakeTexture();
  EXPECT_FALSE(before == Frame(quad, second.get()));
}

TEST_F(DrawListTest, ListsDifferInAnyStepOrInTheTargetsSize) {
  Mesh quad;
  quad.AddQuad(10, 10, 50, 50, Color::White());
  const DrawList base = Frame(quad, nullptr);
  Mesh tinted = quad;
  tinted.vertices[2].color.a = 0.99f;
  Mesh shifted = quad;
  shifted.vertices[0].u = 0.01f;
  DrawList clipped = Frame(quad, nullptr);
  clipped.AddClip(ScreenRect{0, 0, 20, 20});
  EXPECT_FALSE(base == Frame(tinted, nullptr));
  EXPECT_FALSE(base == Frame(shifted, nullptr));
  EXPECT_FALSE(base == clipped);
  EXPECT_FALSE(base == Frame(quad, nullptr, 201));
  // Starts from a list that already holds a clear, a mesh and a clip, so steps surviving Restart
  // would make it unequal to the base.
  DrawList reused = clipped;
  reused.Restart(200, 300);
  reused.AddClear(Color::Black());
  reused.AddMesh(quad, nullptr);
  EXPECT_TRUE(base == reused) << "a restarted list holds only what was added since";
}

}  // namespace
