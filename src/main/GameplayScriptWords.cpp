/*
 * Gives scripts and state snapshots their view of a level in play. Register adds the `framed`
 * condition; ListIn makes a snapshot list objects that carry an Item and adds the cast, focus and
 * hud fields. Both hand over functions that read the level at the time they are called.
 */
#include "main/GameplayScriptWords.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/check/FrameMeasure.h"
#include "game/check/FramingRules.h"
#include "game/items/Item.h"
#include "game/play/LevelManager.h"
#include "game/scenes/StageView.h"
#include "main/StateSnapshot.h"

namespace game {

namespace {

// Whole pixels, each edge rounded on its own, so neighbouring boxes still meet.
nlohmann::json RectJson(const engine::ScreenRect& rect) {
  // The size comes from the rounded edges, not from the rounded width: x 10.4 with width 5.2 ends
  // at 15.6, giving left 10 and width 6.
  const long left = std::lround(rect.x), top = std::lround(rect.y);
  return {left, top, std::lround(rect.xMax()) - left, std::lround(rect.yMax()) - top};
}

std::optional<nlohmann::json> CastJson() {
  if (!LevelManager::Instance) return std::nullopt;
  nlohmann::json cast = nlohmann::json::array();
  for (const StageView::Part& part : StageView::Cast()) cast.push_back({{"name", part.name}, {"rect", RectJson(part.rect)}});
  return cast;
}

std::optional<nlohmann::json> FocusJson() {
  const auto focus = StageView::Focus();
  if (!focus) return std::nullopt;
  return RectJson(*focus);
}

std::optional<nlohmann::json> HudJson() {
  if (!LevelManager::Instance) return std::nullopt;
  nlohmann::json hud = nlohmann::json::object();
  // Keyed by name, so of two parts with the same name the later one stays; the cast is a list and
  // keeps both.
  for (const StageView::Part& part : StageView::Hud()) hud[part.name] = RectJson(part.rect);
  return hud;
}

// The framing rules on the frame as it stands: the first rule it breaks is why it fails.
Parsed<Condition> ParseFramed(const ScriptArgs& args) {
  if (!args.empty()) return Parsed<Condition>::Error("expected framed alone");
  return Parsed<Condition>::Ok([](ScriptSession&) {
    // Tested at each check, not while parsing, so a script can be read before any level is loaded.
    if (!LevelManager::Instance) return Check::Fails("no level is being played");
    const std::vector<RuleBreak> breaks = FramingRules::Breaks(FrameMeasure::Now());
    if (breaks.empty()) return Check::Holds();
    return Check::Fails("rule " + std::to_string(breaks.front().rule) + ": " + breaks.front().Describe());
  });
}

}  // namespace

void GameplayScriptWords::Register(ScriptVocabulary& vocabulary) { vocabulary.AddCondition("framed", ParseFramed); }

void GameplayScriptWords::ListIn(StateSnapshot& snapshot) {
  snapshot.AddListedKind([](const engine::GameObject& object) { return object.GetComponent<Item>() != nullptr; });
  snapshot.AddField("cast", CastJson);
  snapshot.AddField("focus", FocusJson);
  snapshot.AddField("hud", HudJson);
}

}  // namespace game
