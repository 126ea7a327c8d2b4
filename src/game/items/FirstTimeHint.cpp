#include "game/items/FirstTimeHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"
#include "game/data/GamePreference.h"
#include "game/items/Item.h"
#include "game/items/ItemManager.h"
#include "game/play/LevelManager.h"

namespace game {

namespace {

constexpr int kFirstLevel = 1;
// One round: a press on the first item, a glide to the second, a press there, a glide back.
constexpr double kPressSeconds = 0.45;
constexpr double kGlideSeconds = 0.75;
constexpr float kPressDepth = 0.15f;  // the hand shrinks by this much at the bottom of a press
// The fingertip rests a little below an item's middle, so the hand leaves the picture in view.
constexpr float kBelowMiddle = 30;

float Smooth(double t) { return static_cast<float>(t * t * (3 - 2 * t)); }

}  // namespace

void FirstTimeHint::Start() {
  const LevelManager* level = LevelManager::Instance.get();
  wanted_ = hand && level && level->currentLevel == kFirstLevel && !GamePreference::GetHintShown();
}

// Late in the frame, so the hand shows in the very frame the items are offered (the offer comes
// from the story's animation, in the update step) and goes in the frame of the tap.
void FirstTimeHint::LateUpdate() {
  const ItemManager* items = ItemManager::instance.get();
  if (!wanted_ || !items) return;
  const bool tapped = std::any_of(items->listItemChoice.begin(), items->listItemChoice.end(),
                                  [](const engine::Ref<Item>& item) { return item && item->isSelected; });
  if (tapped) return Finish();
  const std::vector<engine::Vector2> targets = Targets();
  if (targets.empty()) return;
  if (!showing_) {
    showing_ = true;
    shownAt_ = engine::Time::time;
    hand->gameObject()->SetActive(true);
  }
  Place(targets, engine::Time::time - shownAt_);
}

std::vector<engine::Vector2> FirstTimeHint::Targets() const {
  std::vector<engine::Vector2> targets;
  const auto* parent = dynamic_cast<const engine::RectTransform*>(hand->gameObject()->parent()->transform());
  const auto frame = parent ? parent->placement() : std::nullopt;
  if (!frame) return targets;
  const engine::Affine2D toParent = frame->localToTarget.Inverse();
  for (const engine::Ref<Item>& item : ItemManager::instance->listItemChoice) {
    const auto* rect = item && item->gameObject()->activeInHierarchy()
                           ? dynamic_cast<const engine::RectTransform*>(item->transform())
                           : nullptr;
    const auto placed = rect ? rect->placement() : std::nullopt;
    if (!placed) continue;
    const engine::Vector2 centre = placed->ToTarget(placed->rect.center());
    const engine::Vector3 local = toParent.Apply({centre.x, centre.y, 0});
    targets.push_back(engine::Vector2{local.x, local.y - kBelowMiddle} - frame->rect.center());
  }
  return targets;
}

// Presses on the first target, glides to the next, presses there, and back round.
void FirstTimeHint::Place(const std::vector<engine::Vector2>& targets, double seconds) {
  const double leg = kPressSeconds + kGlideSeconds;
  const size_t count = targets.size();
  const double round = leg * static_cast<double>(count);
  const double into = std::fmod(seconds, round);
  const size_t from = static_cast<size_t>(into / leg) % count;
  const double within = into - leg * static_cast<double>(from);
  const engine::Vector2 start = targets[from], end = targets[(from + 1) % count];
  float press = 0;
  engine::Vector2 at = start;
  if (within < kPressSeconds)
    press = static_cast<float>(std::sin(std::numbers::pi * within / kPressSeconds));
  else
    at = start + (end - start) * Smooth((within - kPressSeconds) / kGlideSeconds);
  hand->anchoredPosition = at;
  const float scale = 1 - kPressDepth * press;
  hand->localScale = {scale, scale, 1};
}

void FirstTimeHint::Finish() {
  wanted_ = false;
  hand->gameObject()->SetActive(false);
  GamePreference::SetHintShown(true);
}

}  // namespace game
