/*
 * Registers a builder under the template's name and makes one item button from it. Build puts the
 * Item, the panel and the button on the root, then adds the icon and calls Mark twice. Mark draws
 * its picture through MarkShapes and leaves the result hidden. The icon, tick and cross must be
 * created in that order, since creation order gives them their child places.
 */
#include "game/scenes/ItemTemplate.h"

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "game/items/Item.h"
#include "game/scenes/UiParts.h"
#include "game/shell/TapSound.h"

namespace game {

namespace {

constexpr float kMarkSize = 90;

// A white tick or cross, drawn in a kMarkSize box.
std::vector<engine::VectorShape> MarkShapes(bool tick, engine::Color disc) {
  const engine::Color white = engine::Color::White();
  std::vector<engine::VectorShape> shapes{engine::VectorShape::Ellipse(0, 0, kMarkSize, kMarkSize, disc)};
  engine::VectorShape stroke;
  stroke.kind = engine::VectorShape::Kind::Polygon;
  stroke.color = white;
  if (tick) {
    stroke.points = {{22, 48}, {32, 58}, {40, 40}, {62, 68}, {70, 58}, {40, 22}};
    shapes.push_back(stroke);
    return shapes;
  }
  stroke.points = {{26, 34}, {34, 26}, {64, 56}, {56, 64}};
  shapes.push_back(stroke);
  // push_back stored a copy of the first bar, so the same stroke can take new points. Both bars
  // centre on 45, 45, the middle of the 90 box.
  stroke.points = {{26, 56}, {56, 26}, {64, 34}, {34, 64}};
  shapes.push_back(stroke);
  return shapes;
}

}  // namespace

void ItemTemplate::Register() { engine::Templates::Register(kName, &ItemTemplate::Build); }

engine::GameObject* ItemTemplate::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(kName, parent);
  UiParts::RectOf(root)->sizeDelta = {kSize, kSize};
  root->AddComponent<Item>();
  UiParts::Panel(root, engine::Color::White(), 44);
  root->AddComponent<engine::Button>();
  root->AddComponent<TapSound>();
  UiParts::Place("Icon", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {160, 160})->AddComponent<engine::Image>();
  Mark("Tick", root, true);
  Mark("Cross", root, false);
  return root;
}

engine::GameObject* ItemTemplate::Mark(const char* name, engine::GameObject* item, bool tick) {
  // The mark's centre lies 24 inside the button's top right corner. Half its size is 45, so it
  // sticks out 21 past both edges.
  engine::GameObject* mark = UiParts::Place(name, item, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {kMarkSize, kMarkSize});
  engine::Image* image = mark->AddComponent<engine::Image>();
  image->sprite = UiParts::Picture(name, {kMarkSize, kMarkSize}, MarkShapes(tick, tick ? UiParts::kGood : UiParts::kBad));
  // The mark overlaps the button, so it must not catch taps meant for it.
  image->raycastTarget = false;
  mark->SetActive(false);
  return mark;
}

}  // namespace game
