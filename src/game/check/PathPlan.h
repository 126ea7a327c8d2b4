#pragma once

#include <string>
#include <vector>

namespace game {

// One way a player can go through a level: what they do at each offer of items, in order.
struct PathPlan {
  // How long the player watches the offered items before tapping one.
  enum class Watch {
    AtOnce,          // taps as soon as the items can be tapped
    OneCycle,        // watches one whole cycle of the animation playing
    PastFirstCycle,  // watches to the end of the first cycle, and one whole cycle after the
                     // follow-off that a continue's first idle cycle ends with
  };
  // What the player does on the end-of-game popup after a wrong answer in a later situation.
  enum class OnPopup { Continue, Replay };

  struct Move {
    bool right = true;
    Watch watch = Watch::OneCycle;
    OnPopup popup = OnPopup::Continue;  // after a wrong answer in situation 2 or 3
  };

  std::string name;
  std::vector<Move> moves;
  // The story's pace is measured on this path (PacingRules): the one every player takes.
  bool paced = false;

  // Every path the check plays through a level with that many situations: all answers right
  // ("forward"); a wrong one in situation 1 and the replay ("replay"); in each later situation a
  // wrong one, the rewarded continue and the right one at once ("continue N at once") or after
  // the first idle cycle ("continue N after idle"); on level 8, the continue in situation 2
  // after a replay from situation 3, with the rain of the first pass still falling ("rain
  // continue").
  static std::vector<PathPlan> ForLevel(int level, int situations);
};

}  // namespace game
