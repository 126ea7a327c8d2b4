#pragma once

#include <nlohmann/json.hpp>

namespace game {

// Where the objects a state snapshot lists are on the screen, so that whoever drives the game
// from outside (a browser test's finger) can touch them for real: for each name, the rectangle of
// the active object that `tap NAME` aims at, as [x, y, width, height] in render-target pixels
// from the top-left corner (a rotated object: the upright rectangle around it). A name whose
// object is on no canvas has none.
class ObjectRects {
 public:
  // `names`: a JSON array of names, as the snapshot's "active".
  static nlohmann::json Of(const nlohmann::json& names);
};

}  // namespace game
