#include "game/ads/AdLoadChain.h"

namespace game {

AdLoadChain::AdLoadChain(engine::Component& owner, std::function<void()> load)
    : owner_(owner), load_(std::move(load)) {}

void AdLoadChain::Load() {
  if (!Pending()) Start();
}

void AdLoadChain::LoadAfter(double seconds) {
  if (Pending()) return;
  step_ = Step::Scheduled;
  owner_.Invoke([this] { Start(); }, seconds);
}

// An answer while a load is only scheduled is not this chain's (a load asked of the SDK by
// someone else): the schedule stands.
void AdLoadChain::Answered() {
  if (step_ == Step::Loading) step_ = Step::Idle;
}

void AdLoadChain::Start() {
  step_ = Step::Loading;
  load_();
}

}  // namespace game
