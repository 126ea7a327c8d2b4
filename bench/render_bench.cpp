#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaskClipper.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Item-sized vector sprites, like the icons and scenery of a level.
std::vector<std::shared_ptr<const engine::Sprite>> ItemSprites() {
  using engine::Color;
  using engine::VectorShape;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  for (int i = 0; i < 8; ++i) {
    VectorShape badge = VectorShape::Rect(10, 10, 140, 140, Color::FromBytes(40, 90, 200));
    badge.kind = VectorShape::Kind::RoundedRectangle;
    badge.radius = 24;
    sprites.push_back(engine::Sprite::FromShapes(
        "Item" + std::to_string(i), 160, 160, {0.5f, 0.5f},
        {badge, VectorShape::Ellipse(40, 40, 80, 80, Color::FromBytes(255, 200 - i * 20, 40))}));
  }
  return sprites;
}

// One headless frame of a world of that many sprites at the game's window size: the camera's
// background, every sprite in sorting order, and the software renderer finishing the pixels.
// Second argument 1: every sprite turned, which SDL's software renderer fills far more slowly.
void BM_DrawWorldSprites(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  engine::Renderer* renderer = engine::Graphics::StartHeadless(540, 960);
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->transform()->localPosition = {0, 0, -10};
  const auto sprites = ItemSprites();
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* item = engine::GameObject::Create("item")->AddComponent<engine::SpriteRenderer>();
    item->sprite = sprites[i % sprites.size()];
    item->sortingOrder = static_cast<int>(i % 5);
    item->transform()->localPosition = {static_cast<float>(i % 9) - 4.0f, static_cast<float>(i % 17) * 0.5f - 4.0f};
    if (state.range(1)) item->transform()->localRotation = static_cast<float>(i * 7 % 360);
  }
  engine::Graphics::RenderFrame();  // rasterises and uploads the sprites, once
  SDL_RenderFlush(renderer->sdl());
  for (auto _ : state) {
    engine::Graphics::RenderFrame();
    SDL_RenderFlush(renderer->sdl());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Engine::Instance().Reset();
  engine::Graphics::Stop();
}
BENCHMARK(BM_DrawWorldSprites)->Args({300, 0})->Args({300, 1})->Unit(benchmark::kMillisecond);

// A character part's picture: clear margins round an opaque inside, its edge two texels of
// partial alpha.
std::vector<uint32_t> PartPicture(int width, int height) {
  std::vector<uint32_t> texels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int inside = std::min({x - 8, width - 9 - x, y - 8, height - 9 - y});
      const uint32_t alpha = inside < 0 ? 0 : inside < 2 ? 96u + 64u * static_cast<uint32_t>(inside) : 255;
      texels[static_cast<size_t>(y) * width + x] = alpha << 24 | static_cast<uint32_t>(x * 4 << 16 | y * 2 << 8 | 90);
    }
  return texels;
}

// Textured triangles blended onto the window's plain framebuffer by our own filler: 40 turned
// parts of 64x128 texels drawn at about their own size, untinted, as a character's arms, legs
// and head are. Argument 1: four pixels at a time where the processor has SSE2; 0: the plain
// loops, as the browser's build runs them.
void BM_TexturedTriangleSpans(benchmark::State& state) {
  constexpr int kWidth = 540, kHeight = 960, kPartWidth = 64, kPartHeight = 128;
  std::vector<uint32_t> framebuffer(static_cast<size_t>(kWidth) * kHeight, 0x00336699);
  const engine::TargetPixels target{framebuffer.data(), kWidth * 4, false, {0, 0, kWidth, kHeight}};
  const std::vector<uint32_t> picture = PartPicture(kPartWidth, kPartHeight);
  const engine::SourceTexels texels{picture.data(), kPartWidth * 4, kPartWidth, kPartHeight};
  engine::SoftwareTriangles triangles(state.range(0) != 0);
  std::vector<std::vector<SDL_Vertex>> parts;
  for (int i = 0; i < 40; ++i) {
    const float angle = 0.37f * static_cast<float>(i), c = std::cos(angle), s = std::sin(angle);
    const float cx = 70.0f + static_cast<float>(i % 5) * 100, cy = 90.0f + static_cast<float>(i / 5) * 110;
    const float corners[4][2] = {{-32, -64}, {32, -64}, {32, 64}, {-32, 64}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex>& part = parts.emplace_back();
    for (int k = 0; k < 4; ++k)
      part.push_back({{cx + corners[k][0] * c - corners[k][1] * s, cy + corners[k][0] * s + corners[k][1] * c},
                      {255, 255, 255, 255},
                      {uvs[k][0], uvs[k][1]}});
  }
  const std::vector<int> indices{0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    for (const std::vector<SDL_Vertex>& part : parts)
      triangles.Draw(target, texels, part, indices, SDL_BLENDMODE_BLEND);
    benchmark::DoNotOptimize(framebuffer.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(parts.size()));
}
BENCHMARK(BM_TexturedTriangleSpans)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The first draw of a vector sprite at its native size: shapes to supersampled pixels,
// box-filtered.
void BM_RasteriseVectorSprite(benchmark::State& state) {
  const auto sprites = ItemSprites();
  const engine::RasterSize native = engine::PictureSize::For(160, 160, 160, 160);
  for (auto _ : state) benchmark::DoNotOptimize(sprites[0]->Rasterize(native));
}
BENCHMARK(BM_RasteriseVectorSprite)->Unit(benchmark::kMillisecond);

// Cutting an image's quad to the outside of a round mask, as a "not equal" graphic does each frame.
void BM_MaskOutsideEllipse(benchmark::State& state) {
  engine::Mesh quad;
  quad.AddQuad(0, 0, 540, 960, engine::Color::White());
  const engine::MaskShape mask = engine::MaskShape::Ellipse({120, 300, 300, 300});
  for (auto _ : state) benchmark::DoNotOptimize(engine::MaskClipper::Outside(quad, mask));
}
BENCHMARK(BM_MaskOutsideEllipse);

}  // namespace
