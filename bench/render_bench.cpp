#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaskClipper.h"
#include "engine/render/Renderer.h"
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
