#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ScreenRect.h"

namespace game {

// Where the story and the Gameplay screen's controls fall on the screen now, in target pixels
// (origin at the top-left, y down), as the player sees them: for the state snapshot and the
// content check.
//
// A level's skeleton says which of its slots draw what, in slot groups: "girl" and "boy" are
// the characters' parts, "focus1" to "focus3" what each situation is about.
class StageView {
 public:
  struct Part {
    std::string name;
    engine::ScreenRect rect;
  };

  // The characters of the level being played that draw something now, each the box around
  // its drawn parts: the girl first, then the boy.
  static std::vector<Part> Cast();
  // The box around what the current situation is about; nothing outside a level, or when its
  // skeleton has no focus for the situation or draws none of it now.
  static std::optional<engine::ScreenRect> Focus();
  // The controls over the story that are shown now: "topBar" (the progress panel), "settings"
  // (the settings button), "itemShelf" (the item bar) and "banner" (the strip at the bottom
  // that the banner advert takes, whether one shows or not). Nothing outside the Gameplay scene.
  static std::vector<Part> Hud();
  // The skeleton's group that holds the focus of situation n.
  static std::string FocusGroup(int situation);

  static constexpr const char* kCast[] = {"girl", "boy"};
};

}  // namespace game
