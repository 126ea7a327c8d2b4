#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace sdk {

// What a full-screen advert of the stand-ins looks like: a house advert for our own game over
// the whole screen, above every canvas of the game. It counts down while it plays and then
// offers its close button, "ButtonCloseAd". A tap on the advert itself counts as a click.
class HouseAdView {
 public:
  static constexpr const char* kCloseButtonName = "ButtonCloseAd";
  // Above every UI canvas of the game and above the banner.
  static int SortingOrder();

  HouseAdView(bool rewarded, std::function<void()> onClicked, std::function<void()> onClose);
  ~HouseAdView();
  HouseAdView(const HouseAdView&) = delete;
  HouseAdView& operator=(const HouseAdView&) = delete;

  // The seconds left before the advert can be closed (or, for a rewarded one, pays out).
  void ShowRemaining(double seconds);
  void OfferClose();
  bool closeOffered() const;
  engine::GameObject* closeButton() const { return close_.get(); }

 private:
  void BuildCard(engine::GameObject* root, std::function<void()> onClicked);
  void BuildCorner(engine::GameObject* root, std::function<void()> onClose);

  bool rewarded_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> timer_;
  engine::Ref<engine::Text> timerLabel_;
  engine::Ref<engine::GameObject> close_;
};

}  // namespace sdk
