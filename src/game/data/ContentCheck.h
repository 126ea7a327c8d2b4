#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/Sex.h"

namespace game {

// Checks the authored content the game reads, through the loaders the game uses: each level's
// record, its item records and their icons, and its skeleton (the animation names the level's
// story plays, the bones "camera" and "ket", the skins its character wears, the slot groups the
// framing is measured by, a cast the win picture of its sex shows whole, and animations long
// enough for the timed steps the game runs during them), plus the win pictures of the
// level-complete panel. The level records name the object template "Situation", so it must be
// registered first. Used by the program's --check-content and by the content tests.
class ContentCheck {
 public:
  using Report = std::function<void(const std::string& line)>;

  // Levels 1 to `lastLevel` and the win pictures. Each problem is one line; returns their count.
  static int Run(int lastLevel, const Report& report);
  static int CheckLevel(int level, const Report& report);
  static int CheckWinPictures(const Report& report);

  // The animation names a level with that many situations plays, in the order of its story.
  static std::vector<std::string> NeededAnimations(int level, int situations);
  // The slot groups the framing is measured by: the cast's characters ("girl", "boy") and the
  // focus of each situation ("focus1" ...).
  static std::vector<std::string> NeededGroups(Sex sex, int situations);
  // The skins the skeleton is asked to wear for that cast.
  static std::vector<std::string> NeededSkins(int level, Sex sex);
};

}  // namespace game
