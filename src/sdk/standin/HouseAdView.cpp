/*
 * Builds the whole advert in its constructor and afterwards only changes the countdown text and
 * which corner box is active. The card carries the click callback, and the top right corner holds
 * the countdown and a hidden close button that OfferClose swaps in for it. The view has no clock
 * of its own: its owner passes in the seconds left and decides when closing is allowed.
 */
#include "sdk/standin/HouseAdView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "sdk/standin/UiBits.h"

namespace sdk {

using engine::Color;
using engine::GameObject;

namespace {

const Color kBackdrop = Color::FromBytes(18, 16, 40, 240);
const Color kCard = Color::FromBytes(255, 214, 102);
const Color kInk = Color::FromBytes(54, 33, 84);
const Color kPlay = Color::FromBytes(235, 87, 87);

}  // namespace

// BannerStrip uses this value less one, so changing it moves both and keeps the banner underneath.
int HouseAdView::SortingOrder() { return engine::Graphics::kOverlayLayer - engine::Graphics::kUiLayer; }

HouseAdView::HouseAdView(bool rewarded, std::function<void()> onClicked, std::function<void()> onClose)
    : rewarded_(rewarded) {
  GameObject* root = UiBits::Canvas("HouseAd", SortingOrder());
  root_ = root;
  // The backdrop takes every tap, so nothing of the game under the advert reacts.
  UiBits::Box("HouseAdBackdrop", root, {0, 0}, {1, 1}, {0, 0}, kBackdrop);
  BuildCard(root, std::move(onClicked));
  BuildCorner(root, std::move(onClose));
}

HouseAdView::~HouseAdView() {
  if (!root_) return;
  // Hidden first because the objects go only at the end of the frame, and until then the buttons
  // would still take taps.
  root_->SetActive(false);
  engine::Destroy(root_.get());
}

void HouseAdView::BuildCard(GameObject* root, std::function<void()> onClicked) {
  GameObject* card = UiBits::Box("HouseAdCard", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1300}, kCard);
  card->AddComponent<engine::Button>()->onClick.AddListener([onClicked] { onClicked(); });
  // Parts of the card are placed by fractions of its size: the title area runs from 0.72 to 0.92
  // of 1300 units, which is 936 to 1196 from the bottom.
  GameObject* title = UiBits::Rect("HouseAdTitleArea", card, {0, 0.72f}, {1, 0.92f}, {0, 0});
  UiBits::Label("HouseAdTitle", title, "StoryPick", 120, kInk);
  GameObject* tagline = UiBits::Rect("HouseAdTaglineArea", card, {0.08f, 0.38f}, {0.92f, 0.68f}, {0, 0});
  UiBits::Label("HouseAdTagline", tagline, "Ten little stories.\nOne right answer each.\nCan you find them all?", 60, kInk);
  GameObject* play = UiBits::Box("HouseAdPlay", card, {0.5f, 0.12f}, {0.5f, 0.12f}, {560, 170}, kPlay);
  UiBits::Label("HouseAdPlayLabel", play, "PLAY FREE", 72, Color::White());
  GameObject* kind = UiBits::Rect("HouseAdKindArea", card, {0, 0.94f}, {1, 1}, {0, 0});
  UiBits::Label("HouseAdKind", kind, rewarded_ ? "Rewarded advert" : "Advert", 40, kInk);
}

void HouseAdView::BuildCorner(GameObject* root, std::function<void()> onClose) {
  // Anchors at {1, 1} put the pivot there too, so the negative offset moves the box 40 units in
  // from the right edge and 60 down from the top.
  GameObject* timer = UiBits::Box("HouseAdTimer", root, {1, 1}, {1, 1}, {320, 120}, Color::FromBytes(0, 0, 0, 160), {-40, -60});
  timerLabel_ = UiBits::Label("HouseAdTimerLabel", timer, "", 48, Color::White())->GetComponent<engine::Text>();
  timer_ = timer;
  GameObject* close = UiBits::Box(kCloseButtonName, root, {1, 1}, {1, 1}, {140, 140}, Color::FromBytes(0, 0, 0, 200), {-40, -50});
  UiBits::Label("ButtonCloseAdLabel", close, "X", 80, Color::White());
  close->AddComponent<engine::Button>()->onClick.AddListener([onClose] { onClose(); });
  // closeOffered reads whether this object is active, so it has to start hidden or the advert
  // could be closed at once.
  close->SetActive(false);
  close_ = close;
}

void HouseAdView::ShowRemaining(double seconds) {
  if (!timerLabel_) return;
  // Rounds up, so 2.3 seconds shows 3; the small subtraction keeps a hair over 3, such as
  // 3.0000001, from showing as 4.
  const int whole = static_cast<int>(std::ceil(seconds - 1e-6));
  timerLabel_->text = (rewarded_ ? "Reward in " : "Close in ") + std::to_string(whole);
}

void HouseAdView::OfferClose() {
  if (timer_) timer_->SetActive(false);
  if (close_) close_->SetActive(true);
}

bool HouseAdView::closeOffered() const { return close_ && close_->activeInHierarchy(); }

}  // namespace sdk
