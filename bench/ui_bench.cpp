#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

std::shared_ptr<const engine::Sprite> BadgeSprite() {
  engine::VectorShape badge = engine::VectorShape::Rect(0, 0, 160, 160, engine::Color::FromBytes(40, 90, 200));
  badge.kind = engine::VectorShape::Kind::RoundedRectangle;
  badge.radius = 24;
  return engine::Sprite::FromShapes("Badge", 160, 160, {0.5f, 0.5f},
                                    {badge, engine::VectorShape::Ellipse(40, 40, 80, 80, engine::Color::FromBytes(255, 200, 40))});
}

RectTransform* MakeRect(const std::string& name, GameObject* parent, engine::Vector2 position, engine::Vector2 size) {
  auto* rect = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent->transform())->transform());
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::Text* MakeLabel(GameObject* parent, const std::string& text, engine::Vector2 position, engine::Vector2 size) {
  auto* label = MakeRect("Label", parent, position, size)->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = 40;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

// A busy screen of `widgets` graphics, mixed the way the map and the gameplay screen mix them:
// in every ten, two level buttons in a grid (badge sprite and number), two captions, three plain
// panels (a third of them in a round mask) and one countdown ring.
std::vector<engine::Text*> BuildBusyCanvas(int widgets) {
  const int tens = widgets / 10;
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const auto badge = BadgeSprite();

  GameObject* grid = MakeRect("Levels", canvas, {0, 300}, {1000, 1200})->gameObject();
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {180, 180};
  layout->spacing = {20, 20};
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 5;
  std::vector<engine::Text*> labels;
  for (int i = 0; i < 2 * tens; ++i) {
    GameObject* button = MakeRect("ButtonLevel" + std::to_string(i), grid, {0, 0}, {1, 1})->gameObject();
    button->AddComponent<engine::Image>()->sprite = badge;
    button->AddComponent<engine::Button>()->interactable = i % 3 != 0;
    labels.push_back(MakeLabel(button, std::to_string(i + 1), {0, 0}, {160, 80}));
  }
  for (int i = 0; i < 2 * tens; ++i)
    labels.push_back(MakeLabel(canvas, "Level " + std::to_string(i + 1), {-400.0f + (i % 5) * 200, -500.0f - (i / 5) * 50}, {200, 50}));

  GameObject* window = MakeRect("Window", canvas, {300, -300}, {300, 300})->gameObject();
  window->AddComponent<engine::Mask>()->shape = engine::Mask::Shape::Ellipse;
  for (int i = 0; i < 3 * tens; ++i) {
    GameObject* parent = i % 3 == 0 ? window : canvas;
    auto* panel = MakeRect("Panel", parent, {-450.0f + (i % 10) * 100, -850.0f + (i / 10) * 60}, {90, 50})->gameObject();
    panel->AddComponent<engine::Image>()->color = engine::Color::FromBytes(255, 255, 255, 180);
  }
  for (int i = 0; i < tens; ++i) {
    auto* ring = MakeRect("Ring", canvas, {-450.0f + (i % 10) * 100, 880.0f - (i / 10) * 100}, {90, 90})->gameObject()->AddComponent<engine::Image>();
    ring->type = engine::Image::Type::Filled;
    ring->fillOrigin = static_cast<int>(engine::Image::Origin360::Top);
    ring->fillAmount = 0.05f * i;
    ring->color = engine::Color::FromBytes(255, 120, 40);
  }
  return labels;
}

int LabelTextures(const std::vector<engine::Text*>& labels) {
  int builds = 0;
  for (const engine::Text* label : labels) builds += label->textureBuilds();
  return builds;
}

// Layout and drawing of that canvas, headless at the game window's size, each frame as the
// render step does it: clear, lay out, draw, and the software renderer finishing the pixels.
// Unchanged labels must make no texture: `label_textures_per_frame` counts the ones made.
void BM_DrawCanvas(benchmark::State& state) {
  engine::Engine::Instance().Reset();
  engine::Renderer* renderer = engine::Graphics::StartHeadless(540, 960);
  const std::vector<engine::Text*> labels = BuildBusyCanvas(static_cast<int>(state.range(0)));
  engine::Graphics::RenderFrame();  // rasterises the sprite and makes the labels, once
  SDL_RenderFlush(renderer->sdl());
  const int before = LabelTextures(labels);
  for (auto _ : state) {
    engine::Graphics::RenderFrame();
    SDL_RenderFlush(renderer->sdl());
  }
  state.counters["label_textures_per_frame"] =
      static_cast<double>(LabelTextures(labels) - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Engine::Instance().Reset();
  engine::Graphics::Stop();
}
BENCHMARK(BM_DrawCanvas)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
