#pragma once

#include <string>
#include <vector>

#include "engine/render/ScreenRect.h"
#include "game/check/FrameMeasure.h"
#include "game/check/RuleBreak.h"
#include "game/scenes/StageView.h"

namespace game {

// The rules of a well framed story while the player watches and chooses:
//   1. the cast and the focus are inside the frame (a focus the skeleton names must draw);
//   3. nothing of them is under a control of the HUD (the top bar, the settings button, the
//      item shelf, the banner);
//   4. with two characters, neither hides more than kMostHidden of the other: the overlap of
//      their boxes is at most that share of the smaller box.
// (Rule 2 is that these hold on every screen shape: the check measures each.) A pixel of
// overlap is forgiven, as the boxes are rounded to pixels.
class FramingRules {
 public:
  static constexpr float kMostHidden = 0.15f;
  static constexpr float kForgivenPixels = 1;

  static std::vector<RuleBreak> Breaks(const FrameMeasure& measure);

 private:
  static void CheckInView(const std::string& subject, const engine::ScreenRect& rect, const engine::ScreenRect& frame,
                          std::vector<RuleBreak>& breaks);
  static void CheckClearOfHud(const std::string& subject, const engine::ScreenRect& rect,
                              const std::vector<StageView::Part>& hud, std::vector<RuleBreak>& breaks);
  static void CheckApart(const std::vector<StageView::Part>& cast, std::vector<RuleBreak>& breaks);
};

}  // namespace game
