/*
 * Judges one measured frame and returns a RuleBreak for each breach, keeping nothing between
 * frames. Each cast box, and then the focus, is tested against the frame's edges and the HUD;
 * last, the characters are tested against each other. A break's amount is in pixels for an edge
 * but a share of a box for an overlap, so amounts compare only within one rule.
 */
#include "game/check/FramingRules.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Negative sides count as 0, since two of them would multiply to a positive area.
float Area(const engine::ScreenRect& rect) { return std::max(0.0f, rect.width) * std::max(0.0f, rect.height); }

// The overlap of two boxes, less the forgiven pixel on each side; empty when they only touch.
float OverlapArea(const engine::ScreenRect& a, const engine::ScreenRect& b) {
  // An overlap of 10 by 5 pixels counts as 9 by 4, which is 36.
  const float across = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) - FramingRules::kForgivenPixels;
  const float down = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) - FramingRules::kForgivenPixels;
  return across > 0 && down > 0 ? across * down : 0;
}

// The HUD's names as the lines read them.
std::string ControlName(const std::string& name) {
  if (name == "topBar") return "the top bar";
  if (name == "settings") return "the settings button";
  if (name == "itemShelf") return "the item shelf";
  if (name == "banner") return "the banner";
  return name;
}

}  // namespace

std::vector<RuleBreak> FramingRules::Breaks(const FrameMeasure& measure) {
  std::vector<RuleBreak> breaks;
  for (const StageView::Part& part : measure.cast) {
    CheckInView(part.name, part.rect, measure.frame, breaks);
    CheckClearOfHud(part.name, part.rect, measure.hud, breaks);
  }
  if (measure.focus) {
    CheckInView("focus", *measure.focus, measure.frame, breaks);
    CheckClearOfHud("focus", *measure.focus, measure.hud, breaks);
  } else if (measure.focusAuthored) {
    // Nothing was drawn to measure, so the break names no edge and its amount is 0.
    breaks.push_back({1, "focus", "", 0});
  }
  CheckApart(measure.cast, breaks);
  return breaks;
}

void FramingRules::CheckInView(const std::string& subject, const engine::ScreenRect& rect,
                               const engine::ScreenRect& frame, std::vector<RuleBreak>& breaks) {
  // Positive means outside: with a frame ending at 1080, a box ending at 1100 is 20 past the right
  // edge. A box larger than the frame can break several edges, each as its own entry.
  const struct {
    const char* edge;
    float past;
  } edges[] = {{"the left edge", frame.x - rect.x},
               {"the right edge", rect.xMax() - frame.xMax()},
               {"the top edge", frame.y - rect.y},
               {"the bottom edge", rect.yMax() - frame.yMax()}};
  for (const auto& edge : edges)
    if (edge.past > kForgivenPixels) breaks.push_back({1, subject, edge.edge, edge.past});
}

void FramingRules::CheckClearOfHud(const std::string& subject, const engine::ScreenRect& rect,
                                   const std::vector<StageView::Part>& hud, std::vector<RuleBreak>& breaks) {
  const float area = Area(rect);
  for (const StageView::Part& control : hud) {
    const float covered = OverlapArea(rect, control.rect);
    // The share is of the subject, not the control: 2000 covered pixels of a 200 by 100 box give
    // 0.1. Testing the area also keeps an empty box out of the division.
    if (covered > 0 && area > 0) breaks.push_back({3, subject, ControlName(control.name), covered / area});
  }
}

void FramingRules::CheckApart(const std::vector<StageView::Part>& cast, std::vector<RuleBreak>& breaks) {
  // Rule 4 is defined for a pair only; a cast of one or three is not compared.
  if (cast.size() != 2) return;
  const float smaller = std::min(Area(cast[0].rect), Area(cast[1].rect));
  const float hidden = smaller > 0 ? OverlapArea(cast[0].rect, cast[1].rect) / smaller : 0;
  // An overlap of 3000 between boxes of 10000 and 40000 hides 0.3 of the smaller, which is over
  // the limit.
  if (hidden > kMostHidden) breaks.push_back({4, cast[0].name + " and " + cast[1].name, "", hidden});
}

}  // namespace game
