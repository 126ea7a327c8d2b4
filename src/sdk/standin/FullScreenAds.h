#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "sdk/standin/HouseAdView.h"

namespace sdk {

// One full-screen advert to put on screen, and what to tell its SDK as it plays.
struct FullScreenShow {
  std::string format;  // the settings whose `length` it plays for
  bool rewarded = false;
  std::function<void()> onDisplayed;
  std::function<void()> onReward;  // rewarded: it has played its whole length
  std::function<void()> onClicked;
  std::function<void()> onClosed;  // the game's frames go on again before this runs
};

// The screen that full-screen adverts of both advert SDKs share: one advert at a time, drawn
// over the whole game. While it is up the game is paused as a phone pauses an app behind an
// advert: the game gets the pause notice and its frames are held (game time stands still),
// while the advert plays on real time. Closing it gives the resume notice before the advert's
// closed event, as a phone returns to the app before the SDK reports the close.
class FullScreenAds {
 public:
  static bool IsShowing();
  // Takes the screen from the next frame on; false when another advert has it.
  static bool Present(FullScreenShow show);
  static bool CloseOffered();
  static engine::GameObject* CloseButton();
  // Real seconds before the advert on screen can be closed (0 once it can, or with none up).
  static double Remaining();
  // What the close button does; false when there is no advert that can be closed now.
  static bool Close();
  static void Reset();

 private:
  struct State {
    std::optional<FullScreenShow> show;
    std::unique_ptr<HouseAdView> view;
    double length = 0;
    double shownAt = 0;
    bool rewardGiven = false;
    int hook = 0;
  };
  static State& state();
  static void Open();
  static void Tick();
};

}  // namespace sdk
