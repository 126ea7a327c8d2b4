#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

// The loads of one advert unit, as a driver keeps them going: at any time at most one load is
// in flight or scheduled, and a further request meanwhile joins it instead of starting a second.
// Without this every show request that found nothing ready began a chain of its own, each failed
// load of each chain rescheduled itself, and with adverts never filling the chains (with their
// failure lines) grew with every level played. A scheduled load keeps its time: a request does
// not bring it forward, so the driver's back-off stays as it is.
class AdLoadChain {
 public:
  // `load` asks the SDK for one advert; `owner` runs the scheduled loads, so destroying it ends
  // the chain.
  AdLoadChain(engine::Component& owner, std::function<void()> load);
  AdLoadChain(const AdLoadChain&) = delete;
  AdLoadChain& operator=(const AdLoadChain&) = delete;

  // A load now, unless one is in flight or scheduled.
  void Load();
  // A load after `seconds` of game time, unless one is in flight or scheduled.
  void LoadAfter(double seconds);
  // The SDK has answered the load in flight (loaded or failed): the next request starts anew.
  void Answered();
  // A load is in flight or scheduled.
  bool Pending() const { return step_ != Step::Idle; }

 private:
  enum class Step { Idle, Loading, Scheduled };
  void Start();

  engine::Component& owner_;
  std::function<void()> load_;
  Step step_ = Step::Idle;
};

}  // namespace game
