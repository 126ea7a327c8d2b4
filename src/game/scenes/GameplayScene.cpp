#include "game/scenes/GameplayScene.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/items/CorrectProgress.h"
#include "game/items/GroupTextAnswer.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemSlot.h"
#include "game/play/CameraFollow.h"
#include "game/play/LevelManager.h"
#include "game/scenes/AdsObjects.h"
#include "game/scenes/GameplayHud.h"
#include "game/scenes/ItemTemplate.h"
#include "game/scenes/UiParts.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kSky = Color::FromBytes(0xbd, 0xe0, 0xfe);
constexpr Color kGround = Color::FromBytes(0x95, 0xd5, 0xb2);
constexpr Color kHill = Color::FromBytes(0xb7, 0xe4, 0xc7);
constexpr Color kCloud = Color::FromBytes(255, 255, 255, 200);
// The stories slide the camera from x 0 up to about 70; the scenery covers all of it.
constexpr float kWorldLeft = -40;
constexpr float kWorldWidth = 160;

constexpr float kBarWidth = 560;

}  // namespace

void GameplayScene::Register() {
  engine::SceneManager::RegisterScene(kName, [] { GameplayHud::Build(Build()); });
}

GameplayScene::Parts GameplayScene::Build() {
  Parts parts{};
  parts.cameraFollow = BuildCamera();
  BuildBackdrop();
  parts.levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();

  GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  parts.correctProgress = BuildProgressPanel(canvas);
  BuildAnswerSlot(canvas);
  GameObject* itemRow = BuildItemBar(canvas);

  parts.itemManager = GameObject::Create("ItemManager")->AddComponent<ItemManager>();
  parts.itemManager->item = {ItemTemplate::kName};
  parts.itemManager->groupChoiceItemAnswer = itemRow;
  return parts;
}

// One object is both the camera and its controller, so the controller's slides move the view.
CameraFollow* GameplayScene::BuildCamera() {
  GameObject* object = GameObject::Create("Main Camera");
  object->transform()->localPosition = {0, 0, -10};
  auto* camera = object->AddComponent<engine::Camera>();
  camera->backgroundColor = kSky;
  auto* follow = object->AddComponent<CameraFollow>();
  follow->_camera = camera;
  return follow;
}

void GameplayScene::BuildBackdrop() {
  GameObject* backdrop = GameObject::Create("Backdrop");
  backdrop->transform()->localPosition = {0, 0, 5};
  auto* shapes = backdrop->AddComponent<engine::ShapeRenderer>();
  shapes->sortingOrder = -10;
  for (float x = kWorldLeft; x < kWorldLeft + kWorldWidth; x += 18) {
    shapes->shapes.push_back(engine::VectorShape::Ellipse(x, -3, 16, 7, kHill));
    shapes->shapes.push_back(engine::VectorShape::Ellipse(x + 6, 6.5f, 4, 1.4f, kCloud));
  }
  shapes->shapes.push_back(engine::VectorShape::Rect(kWorldLeft, -20, kWorldWidth, 20.5f, kGround));
}

// Level numbers in two badges either side of the bar; the markers over the bar show how many
// situations the level has.
CorrectProgress* GameplayScene::BuildProgressPanel(GameObject* canvas) {
  GameObject* panel = UiParts::Place("PanelProgress", canvas, UiParts::kTop, UiParts::kTop, {0, -70}, {960, 190});
  UiParts::Panel(panel, UiParts::kPanel, 60);

  GameObject* bar = UiParts::Place("SliderProgress", panel, UiParts::kCentre, UiParts::kCentre, {0, 6}, {kBarWidth, 40});
  UiParts::Panel(bar, UiParts::kTrack, 20, false);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->minValue = 0;
  slider->maxValue = 1;
  // The fill is cut, not squeezed, to the value, so its rounded ends keep their shape.
  GameObject* fill = UiParts::Place("Fill", bar, UiParts::kCentre, UiParts::kCentre, {0, 0}, {kBarWidth, 40});
  engine::Image* fillImage = UiParts::Panel(fill, UiParts::kFill, 20, false);
  fillImage->type = engine::Image::Type::Filled;
  fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
  fillImage->fillAmount = 0;
  fillImage->raycastTarget = false;
  slider->onValueChanged.AddListener(fillImage, [fillImage, slider](float) { fillImage->fillAmount = slider->normalizedValue(); });
  auto* progress = bar->AddComponent<CorrectProgress>();
  BuildMarkers("GroupQuestion1", bar, 2);
  BuildMarkers("GroupQuestion2", bar, 3);

  // Authored as well as found: the controller may write the numbers before the bar's first frame.
  progress->txtCurrentLevel = LevelBadge("TextCurrentLevel", panel, -1, UiParts::kBadge);
  progress->txtNextLevel = LevelBadge("TextNextLevel", panel, 1, UiParts::kBadgeNext);
  return progress;
}

engine::Text* GameplayScene::LevelBadge(const char* name, GameObject* panel, float side, Color color) {
  GameObject* badge = UiParts::Place(std::string(name) + "Badge", panel, UiParts::kCentre, UiParts::kCentre, {side * 385, 6}, {124, 124});
  UiParts::Circle(badge, color);
  return UiParts::Label(UiParts::Fill(name, badge), "", 56, Color::White());
}

// A marker at the end of each situation's share of the bar.
GameObject* GameplayScene::BuildMarkers(const char* name, GameObject* bar, int count) {
  GameObject* group = UiParts::Fill(name, bar);
  for (int i = 1; i <= count; ++i) {
    const Vector2 at{static_cast<float>(i) / static_cast<float>(count), 0.5f};
    GameObject* marker = UiParts::Place("Marker" + std::to_string(i), group, at, UiParts::kCentre, {i == count ? -22.0f : 0, 0}, {56, 56});
    UiParts::Circle(marker, Color::White())->raycastTarget = false;
    UiParts::Label(UiParts::Fill("Question", marker), "?", 36, UiParts::kInk);
  }
  return group;
}

// The row of item buttons sits on a rounded shelf at the bottom of the screen, above the banner.
GameObject* GameplayScene::BuildItemBar(GameObject* canvas) {
  GameObject* shelf = UiParts::Place("ItemBar", canvas, UiParts::kBottom, UiParts::kBottom, {0, AdsObjects::kBannerRoom + 60}, {1000, 300});
  UiParts::Panel(shelf, UiParts::kPanel, 70)->raycastTarget = false;
  GameObject* row = UiParts::Fill("GroupChoiceItemAnswer", shelf);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 90;
  return row;
}

// The slot takes dropped answers and the counter on its corner counts them. Nothing in the
// game drags an item yet, so both are there but clear: the slot is an invisible drop area in
// the right margin under the settings button, and a level that drags needs only to give them a
// look.
void GameplayScene::BuildAnswerSlot(GameObject* canvas) {
  GameObject* slot = UiParts::Place("ItemSlot", canvas, {1, 1}, {1, 1}, {-60, -440}, {150, 150});
  slot->AddComponent<engine::Image>()->color = Color::Clear();
  slot->AddComponent<ItemSlot>();
  GameObject* counter = UiParts::Place("GroupTextAnswer", slot, {1, 1}, UiParts::kCentre, {-14, -14}, {64, 64});
  counter->AddComponent<GroupTextAnswer>();
  UiParts::Label(UiParts::Fill("TextAnswerCorrect", counter), "0", 30, Color::Clear());
}

}  // namespace game
