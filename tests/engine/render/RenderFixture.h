#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A screenshot read back from its PNG. Pixel coordinates are image coordinates: origin at the
// top-left, y down.
class Picture {
 public:
  explicit Picture(const std::string& file) : surface_(IMG_Load(file.c_str()), SDL_FreeSurface) {}
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color At(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * surface_->format->BytesPerPixel, surface_->format->BytesPerPixel);
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

inline bool Near(SDL_Color c, int r, int g, int b, int tolerance = 3) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

inline std::string Describe(SDL_Color c) {
  return std::string("(").append(std::to_string(c.r)) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

// A fresh engine drawing headless into a target of the given size, and a scratch folder.
class RenderFixture : public EngineFixture {
 protected:
  RenderFixture(int width = 200, int height = 300) : width_(width), height_(height) {}

  void SetUp() override {
    EngineFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("storypick-render-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    renderer = engine::Graphics::StartHeadless(width_, height_);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    engine::Graphics::Stop();
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    std::filesystem::remove_all(folder);
    EngineFixture::TearDown();
  }

  // Runs the frame that takes a screenshot (the next one drawn: a loaded scene's first frame
  // may be held while its pictures are made), and reads it back.
  Picture Screenshot() {
    const std::string file = (folder / ("shot" + std::to_string(shots_++) + ".png")).string();
    renderer->RequestScreenshot(file);
    do Frame();
    while (renderer->screenshotRequested());
    return Picture(file);
  }

  engine::Camera* MakeCamera(float orthographicSize, engine::Color background) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    camera->transform()->localPosition = {0, 0, -10};
    return camera;
  }

  engine::Renderer* renderer = nullptr;
  std::filesystem::path folder;

 private:
  int width_;
  int height_;
  int shots_ = 0;
};

}  // namespace testing_support
