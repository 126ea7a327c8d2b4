#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The first-time hint. On the player's first level, from the moment its items are first
// offered, a pointing hand goes from one offered item to the other, pressing each, until the
// player taps an item. That tap saves the hint as shown ("HintShown"), so it never comes back,
// not even after a restart.
class FirstTimeHint : public engine::Component {
 public:
  // Authored: the hand, hidden, on a canvas drawn over the items, its pivot on the fingertip.
  engine::Ref<engine::RectTransform> hand;

  void Start() override;
  void LateUpdate() override;

 private:
  // Where the fingertip points on each offered item, in the hand's parent's units.
  std::vector<engine::Vector2> Targets() const;
  void Place(const std::vector<engine::Vector2>& targets, double seconds);
  void Finish();

  bool wanted_ = false;
  bool showing_ = false;
  double shownAt_ = 0;
};

}  // namespace game
