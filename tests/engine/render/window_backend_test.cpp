/*
 * Runs the window renderer on a hidden 90x160 window and reads pixels back to tell what was drawn.
 * The fixtures build on each other: the first owns the SDL window, the second adds a renderer, a
 * blue background and a red block, and draws one frame for later ones to be compared with. The
 * redraw tests paint over the window, change something or nothing, run a frame and look at the
 * centre, which the block covers, and at a corner, which only the background reaches. The last
 * test needs no window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

// The window backend under SDL's dummy video driver: no display, but a real window renderer.
class WindowBackendTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // The renderer draws into this window, so it stops before the window is destroyed, and video
    // shuts down last.
    Graphics::Stop();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Starting the windowed renderer sets these statics to 90x160. They outlive the test, so they
    // are put back for the tests that follow.
    Screen::width = 1080;
    Screen::height = 1920;
    EngineFixture::TearDown();
  }
  SDL_Window* window = nullptr;
};

TEST_F(WindowBackendTest, DrawsEveryFrameIntoTheWindowAndTakesScreenshots) {
  Renderer* renderer = Graphics::StartWindowed(window);
  ASSERT_NE(renderer, nullptr);
  EXPECT_FALSE(renderer->isHeadless());
  EXPECT_EQ(Screen::width, 90);
  EXPECT_EQ(Screen::height, 160);

  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color::FromBytes(0, 0, 255);
  auto* block = GameObject::Create("Block")->AddComponent<ShapeRenderer>();
  block->shapes = {VectorShape::Rect(-1, -1, 2, 2, Color::FromBytes(255, 0, 0))};
  int layerDraws = 0;
  const int layer = Graphics::AddLayer(Graphics::kUiLayer, [&](Renderer&) { ++layerDraws; });
  Frame();
  Frame();
  EXPECT_EQ(layerDraws, 2) << "a window draws every frame, screenshot or not";

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "storypick-window-shot.png";
  // This only asks for the picture; the next frame writes it, so the file can't be read before
  // Frame() has run.
  renderer->RequestScreenshot(file.string());
  Frame();
  // The layer's callback holds a reference to the local counter, so it must be gone before the
  // test returns.
  Graphics::RemoveLayer(layer);
  testing_support::Picture shot(file.string());
  // The picture is already loaded. Removing the file before the assertion means a failed load
  // leaves nothing behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(testing_support::Near(shot.At(45, 80), 255, 0, 0));
  EXPECT_TRUE(testing_support::Near(shot.At(2, 2), 0, 0, 255));
}

// A window shows only frames that changed. To see whether a frame was drawn, the test paints
// green over the window behind the game's back: a frame that was drawn covers it, one that
// was not leaves it showing.
class WindowRedrawTest : public WindowBackendTest {
 protected:
  void SetUp() override {
    WindowBackendTest::SetUp();
    renderer = Graphics::StartWindowed(window);
    ASSERT_NE(renderer, nullptr);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 0, 255);
    block = GameObject::Create("Block")->AddComponent<ShapeRenderer>();
    block->shapes = {VectorShape::Rect(-1, -1, 2, 2, Color::FromBytes(255, 0, 0))};
    // This frame becomes the one the window shows; without it the first frame of a test would
    // count as a change.
    Frame();
  }
  // A null rectangle fills the whole target. Drawing through SDL directly keeps the renderer from
  // noticing.
  void PaintGreen() {
    SDL_SetRenderDrawColor(renderer->sdl(), 0, 255, 0, 255);
    SDL_RenderFillRect(renderer->sdl(), nullptr);
  }
  bool GreenAt(int x, int y) {
    const Color pixel = renderer->ReadPixel(x, y);
    return pixel.g > 0.9f && pixel.r < 0.1f && pixel.b < 0.1f;
  }

  Renderer* renderer = nullptr;
  ShapeRenderer* block = nullptr;
};

TEST_F(WindowRedrawTest, AFrameWhereNothingChangedIsNeitherDrawnNorPresented) {
  PaintGreen();
  Frame();
  Frame();
  EXPECT_TRUE(GreenAt(45, 80)) << "the same frame again draws nothing";
  EXPECT_TRUE(GreenAt(2, 2));
}

// The dummy driver's window has SDL's software renderer, whose framebuffer keeps its pixels: a
// change is drawn again around itself, a window that lost its pixels whole.
TEST_F(WindowRedrawTest, AChangeIsDrawnAgainAroundItselfAndALostWindowWhole) {
  struct Case {
    std::string what;
    std::function<void()> change;
    // True when the corner must be drawn again too, not just the block's surroundings.
    bool whole;
  };
  const std::vector<Case> cases = {
      {"moved", [this] { block->transform()->localPosition.x += 0.25f; }, false},
      {"faded", [this] { block->color.a = 0.5f; }, false},
      {"shape changed", [this] { block->shapes[0].width = 1.5f; }, false},
      {"window resized", [this] { SDL_SetWindowSize(window, 100, 160); }, true},
      {"window uncovered", [this] { renderer->ForgetShownFrame(); }, true},
  };
  // The changes add up on one scene: the block is still moved when it fades. Painting green before
  // each change keeps an earlier case's drawing from counting for a later one.
  for (const Case& c : cases) {
    PaintGreen();
    c.change();
    Frame();
    // The block still covers the centre after moving by 0.25, and half-faded red over blue has no
    // green in it, so green here means nothing was drawn.
    EXPECT_FALSE(GreenAt(45, 80)) << c.what;
    EXPECT_EQ(GreenAt(2, 2), !c.whole) << c.what;
  }
}

TEST_F(WindowRedrawTest, AScreenshotOfAnUnchangedFrameStillShowsTheGame) {
  PaintGreen();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "storypick-window-same.png";
  // The request alone has to cause a drawing, as nothing in the scene changed; otherwise the file
  // would show the green.
  renderer->RequestScreenshot(file.string());
  Frame();
  testing_support::Picture shot(file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(testing_support::Near(shot.At(45, 80), 255, 0, 0));
}

TEST(RendererChoice, KnowsTheCpuRasterisersByTheNamesTheirDriversGive) {
  // The ANGLE name has SwiftShader in the middle of a longer text, so comparing whole names would
  // miss it. An empty name counts as no CPU rasteriser.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& [name, cpu] : cases) EXPECT_EQ(RendererChoice::IsCpuRasteriser(name), cpu) << name;
}

}  // namespace
