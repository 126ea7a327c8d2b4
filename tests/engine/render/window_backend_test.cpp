#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "RenderFixture.h"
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
    Graphics::Stop();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
  renderer->RequestScreenshot(file.string());
  Frame();
  Graphics::RemoveLayer(layer);
  testing_support::Picture shot(file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(testing_support::Near(shot.At(45, 80), 255, 0, 0));
  EXPECT_TRUE(testing_support::Near(shot.At(2, 2), 0, 0, 255));
}

}  // namespace
