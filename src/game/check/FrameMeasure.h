#pragma once

#include <optional>
#include <vector>

#include "engine/render/ScreenRect.h"
#include "game/scenes/StageView.h"

namespace game {

// What one frame shows of the story, in target pixels: the frame the game draws in, the cast,
// the focus of the situation and the controls over them.
struct FrameMeasure {
  engine::ScreenRect frame;
  std::vector<StageView::Part> cast;
  std::optional<engine::ScreenRect> focus;
  bool focusAuthored = false;  // the skeleton names a focus for the situation (drawn or not)
  std::vector<StageView::Part> hud;

  // The live Gameplay scene on the current screen.
  static FrameMeasure Now();
};

}  // namespace game
