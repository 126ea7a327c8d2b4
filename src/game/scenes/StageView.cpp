/*
 * Answers where things are on the screen at the moment of the call, keeping no state of its own.
 * Story parts go from a slot group of the skeleton to the box of what it draws, then through the
 * main camera to target pixels. Controls are looked up by object name and give the bounds of their
 * placement. Whatever can't be found or draws nothing is left out.
 */
#include "game/scenes/StageView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFrame.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/RectTransform.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "game/scenes/AdsObjects.h"

namespace game {

namespace {

// The HUD's names in the snapshot and the objects the Gameplay scene builds for them.
struct HudPart {
  const char* name;
  const char* object;
};
constexpr HudPart kHudObjects[] = {{"topBar", "PanelProgress"}, {"settings", "ButtonSetting"}, {"itemShelf", "ItemBar"}};

// Null when no Situation exists or its animation reference is empty; the callers then report
// nothing.
const engine::SkeletonAnimation* Story() {
  const Situation* situation = engine::FindObjectOfType<Situation>();
  return situation ? situation->situationAnimation.get() : nullptr;
}

// The world box on the screen; the camera maps the world without turning it.
std::optional<engine::ScreenRect> OnScreen(const engine::Box2& box) {
  const engine::Camera* camera = engine::Camera::main();
  if (box.empty() || !camera) return std::nullopt;
  const engine::Affine2D toTarget = camera->WorldToTarget();
  // World y points up and target y down, so the box's top-left corner gives the smallest target
  // values. A box from (1, 2) to (3, 6) sends (1, 6) and (3, 2), which keeps the width and height
  // positive.
  const engine::Vector3 low = toTarget.Apply({box.min.x, box.max.y, 0});
  const engine::Vector3 high = toTarget.Apply({box.max.x, box.min.y, 0});
  return engine::ScreenRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<engine::ScreenRect> GroupOnScreen(const engine::SkeletonAnimation& story, const std::string& group) {
  const engine::SkeletonData* data = story.skeletonData();
  const std::vector<int>* slots = data ? data->FindSlotGroup(group) : nullptr;
  if (!slots) return std::nullopt;
  return OnScreen(story.DrawnBounds(*slots));
}

std::optional<engine::ScreenRect> ShownRect(const char* object) {
  const engine::GameObject* found = engine::GameObject::Find(object);
  // An object with an ordinary transform, or a rect with no placement yet, counts as not shown.
  const auto* rect = found ? dynamic_cast<const engine::RectTransform*>(found->transform()) : nullptr;
  const auto placed = rect ? rect->placement() : std::nullopt;
  if (!placed) return std::nullopt;
  return placed->TargetBounds();
}

// The banner takes the bottom of the frame, the room the scenes leave for it.
engine::ScreenRect BannerRoom() {
  const engine::ScreenRect frame = engine::ScreenFrame::Current();
  // The room is in canvas units: 200 units at a scale factor of 0.5 make a strip 100 pixels high.
  const float height = AdsObjects::kBannerRoom * engine::Canvas::scaleFactor();
  return {frame.x, frame.yMax() - height, frame.width, height};
}

}  // namespace

std::vector<StageView::Part> StageView::Cast() {
  std::vector<Part> cast;
  const engine::SkeletonAnimation* story = Story();
  if (!story) return cast;
  for (const char* name : kCast)
    if (const auto rect = GroupOnScreen(*story, name)) cast.push_back({name, *rect});
  return cast;
}

std::optional<engine::ScreenRect> StageView::Focus() {
  const engine::SkeletonAnimation* story = Story();
  if (!story || !LevelManager::Instance) return std::nullopt;
  return GroupOnScreen(*story, FocusGroup(LevelManager::Instance->situationNumber));
}

std::vector<StageView::Part> StageView::Hud() {
  std::vector<Part> hud;
  // A living LevelManager is the sign of the Gameplay scene; the banner's strip needs this check
  // because it is computed, not looked up.
  if (!LevelManager::Instance) return hud;
  for (const HudPart& part : kHudObjects)
    if (const auto rect = ShownRect(part.object)) hud.push_back({part.name, *rect});
  hud.push_back({"banner", BannerRoom()});
  return hud;
}

// Situation 2 gives "focus2". The number isn't checked here; one without a group in the skeleton
// ends as an empty Focus.
std::string StageView::FocusGroup(int situation) { return "focus" + std::to_string(situation); }

}  // namespace game
