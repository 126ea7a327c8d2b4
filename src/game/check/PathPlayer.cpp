/*
 * Drives the live game along one planned path by turning each move into waits and taps. Play runs
 * the moves in order and stops at the first that fails, leaving the reason in why_. Frames pass
 * only through Step, which Reach, Watch and Tap call, so adverts and the stepped_ callback are
 * handled in one place. The log in events_ grows as offers and taps happen, and neither it nor
 * why_ is cleared, so a player object serves one run.
 */
#include "game/check/PathPlayer.h"

#include "engine/app/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/items/Item.h"
#include "game/items/ItemManager.h"
#include "game/play/GameplayController.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"
#include "sdk/standin/FullScreenAds.h"

namespace game {

namespace {

// kPatienceFrames counts on this step: 90 * 60 frames of 1/60 s make 90 s.
constexpr double kStep = 1.0 / 60.0;
// The longest the game may take to reach what a path waits for (the longest win is 16 s, the
// level-2 scene change and a replay's fade add to that): past it the game has gone off the path.
constexpr int kPatienceFrames = 90 * 60;
// A continue's first idle cycle ends by switching the camera's follow off this long after it.
constexpr double kFollowOffDelay = 0.1;

// A tap at the object must reach the object itself: when something else would take it, the
// receiver differs and the object counts as out of reach.
bool Tappable(const engine::GameObject& object) {
  const auto* widget = object.GetComponent<engine::Selectable>();
  if (!widget || !widget->interactable) return false;
  const auto tap = engine::EventSystem::PreviewTapOn(object);
  return tap.onCanvas && tap.receiver == &object;
}

bool Tappable(const std::string& name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  return object && Tappable(*object);
}

// Play, once the Gameplay scene has had its first frame: until then the button is there but
// the scene's first frame hides it before a tap could reach it.
bool PlayOffered() {
  const GameplayController* controller = GameplayController::Instance.get();
  return controller && controller->hasStarted() && Tappable("ButtonPlay");
}

// The shared pointer keeps the entry readable for Watch after the track has moved on to another
// animation.
std::shared_ptr<engine::TrackEntry> Playing() {
  const game::Situation* story = engine::FindObjectOfType<game::Situation>();
  if (!story || !story->situationAnimation || !story->situationAnimation->AnimationState()) return nullptr;
  return story->situationAnimation->AnimationState()->GetCurrent(0);
}

}  // namespace

bool PathPlayer::Play() {
  for (const PathPlan::Move& move : plan_.moves)
    if (!PlayMove(move)) return false;
  return true;
}

bool PathPlayer::PlayMove(const PathPlan::Move& move) {
  const char* kind = move.right ? "right" : "wrong";
  if (!Reach([&] { return Offered(move.right) != nullptr; }, std::string("an offer with a ") + kind + " item"))
    return false;
  const int situation = SituationNumber();
  Note("offer", situation);
  Watch(move.watch);
  // Looked up again because Watch may have played many frames, in which the item found by Reach
  // may have gone or stopped taking taps.
  Item* item = Offered(move.right);
  if (!item || !Tap(item->gameObject()->name())) {
    why_ = std::string("the ") + kind + " item of situation " + std::to_string(situation) + " could no longer be tapped";
    return false;
  }
  Note(kind, situation);
  return move.right || AfterWrong(situation, move.popup);
}

void PathPlayer::Watch(PathPlan::Watch watch) {
  watching_();
  const std::shared_ptr<engine::TrackEntry> entry = Playing();
  if (watch == PathPlan::Watch::AtOnce || !entry) return;
  const double cycle = entry->animation().duration;
  auto watchFor = [this](double seconds) {
    // The small slack keeps rounding in the summed steps from costing one frame too many: a 2 s
    // cycle should end after 120 steps, not 121.
    const double until = engine::Time::time + seconds - 1e-6;
    while (engine::Time::time < until) {
      Step();
      watching_();
    }
  };
  if (watch == PathPlan::Watch::OneCycle) {
    watchFor(cycle);
    return;
  }
  const int cycles = entry->completedCycles();
  // Counts on the entry fetched at the start; the limit ends the loop if that entry never finishes
  // another cycle.
  for (int frame = 0; entry->completedCycles() == cycles && frame < kPatienceFrames; ++frame) {
    Step();
    watching_();
  }
  watchFor(kFollowOffDelay + cycle);
}

bool PathPlayer::AfterWrong(int situation, PathPlan::OnPopup popup) {
  // No popup is waited for in situation 1: the path goes on to the next move, whose Reach waits
  // for the next offer.
  if (situation == 1) {
    Note("replay", situation);
    return true;
  }
  if (!Reach([] { return Tappable("ButtonSave"); }, "the end-of-game popup")) return false;
  if (popup == PathPlan::OnPopup::Replay) {
    if (!Reach([] { return Tappable("ButtonReplay"); }, "the popup's replay button") || !Tap("ButtonReplay")) return false;
    Note("replay", situation);
    return true;
  }
  // Cleared for each continue, so that an advert from an earlier one cannot pass for this one's.
  advertShown_ = false;
  Tap("ButtonSave");
  if (!Reach([] { return !engine::GameObject::Find("PopupEndGame"); }, "the end of the rewarded continue")) return false;
  if (!advertShown_) {
    why_ = "the popup closed in situation " + std::to_string(situation) + " without the rewarded advert";
    return false;
  }
  Note("continue", situation);
  return true;
}

bool PathPlayer::Reach(const std::function<bool()>& done, const std::string& what) {
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    // Tested before any frame is played, so a condition that already holds costs no time.
    if (done()) return true;
    if (PlayOffered()) {
      Tap("ButtonPlay");
      Note("play", SituationNumber());
    } else {
      Step();
    }
  }
  why_ = "no " + what + " within " + std::to_string(kPatienceFrames / 60) + " s in situation " + std::to_string(SituationNumber());
  return false;
}

void PathPlayer::Step() {
  if (!engine::Player::framesHeld) {
    engine::Player::Frame(kStep);
  } else {
    // Recorded before the close below, or an advert that can be closed on its first held frame
    // would go unnoticed.
    if (sdk::FullScreenAds::IsShowing()) advertShown_ = true;
    if (sdk::FullScreenAds::CloseOffered()) sdk::FullScreenAds::Close();
    engine::Player::HeldFrame(kStep);
  }
  if (stepped_) stepped_();
}

bool PathPlayer::Tap(const std::string& name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  if (!object || !Tappable(*object)) return false;
  engine::EventSystem::Instance().QueueTap(engine::EventSystem::PreviewTapOn(*object).point);
  Step();
  return true;
}

Item* PathPlayer::Offered(bool right) {
  const ItemManager* bar = ItemManager::instance.get();
  if (!bar) return nullptr;
  for (const auto& item : bar->listItemChoice)
    if (item && item->CheckItemAnswer() == right && Tappable(*item->gameObject())) return item.get();
  return nullptr;
}

int PathPlayer::SituationNumber() { return LevelManager::Instance ? LevelManager::Instance->situationNumber : 0; }

void PathPlayer::Note(const std::string& event, int situation) {
  events_.push_back({event, situation, static_cast<long>(engine::Time::frameCount)});
}

}  // namespace game
