/*
 * Takes one full-screen advert at a time through its life, with all progress in one static State.
 * Present claims the screen and pauses the game, Open builds the view in a later platform step,
 * Tick counts down, pays the reward and offers the close button, and Close resumes the game and
 * queues onClosed. `show` is set from Present on but `view` only from Open on, so a show without a
 * view is claimed and not yet drawn.
 */
#include "sdk/standin/FullScreenAds.h"

#include "engine/app/Application.h"
#include "engine/app/Player.h"
#include "engine/core/FramePhases.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

using engine::Time;

FullScreenAds::State& FullScreenAds::state() {
  static State state;
  return state;
}

bool FullScreenAds::IsShowing() { return state().show.has_value(); }

bool FullScreenAds::Present(FullScreenShow show) {
  State& s = state();
  if (s.show) return false;
  if (!s.hook) s.hook = engine::FramePhases::Add(engine::FramePhase::Platform, [] { Tick(); });
  s.length = SdkSettings::Current().For(show.format).length;
  s.rewardGiven = false;
  s.show = std::move(show);
  // The frame that asked goes on to its end; the next one is the first the advert holds.
  engine::Player::framesHeld = true;
  engine::Application::NotifyPause(true);
  PlatformWork::NextFrame([] { Open(); });
  return true;
}

void FullScreenAds::Open() {
  State& s = state();
  // A Reset after Present leaves no show, and then there is nothing to open.
  if (!s.show) return;
  s.view = std::make_unique<HouseAdView>(
      s.show->rewarded, [] { if (state().show && state().show->onClicked) state().show->onClicked(); }, [] { Close(); });
  s.shownAt = Time::realtimeSinceStartup;
  if (s.show->onDisplayed) s.show->onDisplayed();
}

void FullScreenAds::Tick() {
  State& s = state();
  if (!s.view) return;
  const double remaining = Remaining();
  if (remaining > 0) {
    s.view->ShowRemaining(remaining);
  } else if (!s.view->closeOffered()) {
    if (s.show->rewarded && !s.rewardGiven) {
      // Set before the callback runs, so a reward is paid once per show.
      s.rewardGiven = true;
      if (s.show->onReward) s.show->onReward();
    }
    // The view is tested again because the reward callback may have taken it down.
    if (s.view) s.view->OfferClose();
  }
  // The game's frames are held, so its UI step does not run: the advert takes the taps itself.
  if (engine::Player::framesHeld && s.view) engine::EventSystem::Instance().ProcessInput();
}

bool FullScreenAds::CloseOffered() { return state().view && state().view->closeOffered(); }

engine::GameObject* FullScreenAds::CloseButton() { return state().view ? state().view->closeButton() : nullptr; }

double FullScreenAds::Remaining() {
  const State& s = state();
  // An advert that is claimed but not yet open still has its whole length to play.
  if (!s.view) return s.show ? s.length : 0;
  const double left = s.length - (Time::realtimeSinceStartup - s.shownAt);
  return left > engine::kClockTolerance ? left : 0;
}

bool FullScreenAds::Close() {
  State& s = state();
  if (!CloseOffered()) return false;
  // Moved out first, since onClosed is needed after the state is cleared. With the state already
  // free, a listener to the resume notice can present the next advert.
  FullScreenShow show = std::move(*s.show);
  s.show.reset();
  s.view.reset();
  engine::Player::framesHeld = false;
  engine::Application::NotifyPause(false);
  if (show.onClosed) PlatformWork::NextFrame(std::move(show.onClosed));
  return true;
}

void FullScreenAds::Reset() {
  State& s = state();
  if (s.hook) engine::FramePhases::Remove(s.hook);
  if (s.show) engine::Player::framesHeld = false;
  s.view.reset();
  s = State{};
}

}  // namespace sdk
