#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/check/PathPlan.h"

namespace game {

class Item;

// Plays one path through the level in the live game at the fixed step, the way a player's
// finger would: Play whenever it is offered, the planned item of each offer, Continue or
// Replay on the end-of-game popup, the advert's close button. While the player watches an
// offer (from the frame its items can be tapped until the frame before the tap), it calls
// `watching` after every frame; it calls `stepped` after every frame it plays.
//
// The game must be starting (its first scene loaded) with the level chosen and the advert
// stand-ins set to fill the rewarded advert at once.
class PathPlayer {
 public:
  using Watching = std::function<void()>;

  // What the player saw or did, at the frame (Time::frameCount) it happened in.
  struct Event {
    std::string kind;  // "play", "offer", "right", "wrong", "continue" or "replay"
    int situation = 0;
    long frame = 0;

    // "offer 2"
    std::string Text() const { return kind + " " + std::to_string(situation); }
  };

  PathPlayer(const PathPlan& plan, Watching watching, Watching stepped = {})
      : plan_(plan), watching_(std::move(watching)), stepped_(std::move(stepped)) {}

  // Up to the tap of the last planned answer; false when the game did not go the path's way.
  bool Play();
  // Where and why the path could not be taken.
  const std::string& why() const { return why_; }
  // What happened, in order: play 1, offer 1, right 1, offer 2, wrong 2, continue 2, ...
  const std::vector<Event>& events() const { return events_; }

 private:
  bool PlayMove(const PathPlan::Move& move);
  void Watch(PathPlan::Watch watch);
  bool AfterWrong(int situation, PathPlan::OnPopup popup);
  // Runs frames until `done` holds, tapping Play whenever it is offered; false after a while.
  bool Reach(const std::function<bool()>& done, const std::string& what);
  // One frame of the game, or of the advert holding it (closed as soon as it can be).
  void Step();
  // Taps the object if a finger could, and plays the frame that takes the tap.
  bool Tap(const std::string& name);
  // The offered item of the current situation that is right (or wrong), once it can be tapped.
  static Item* Offered(bool right);
  static int SituationNumber();
  void Note(const std::string& event, int situation);

  const PathPlan& plan_;
  Watching watching_;
  Watching stepped_;
  std::string why_;
  std::vector<Event> events_;
  bool advertShown_ = false;
};

}  // namespace game
