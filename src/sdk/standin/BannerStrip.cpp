/*
 * Draws a banner as a full-width backdrop with a tappable creative in its middle, under one canvas
 * root. Nothing is built until the first SetVisible(true); later calls switch the same objects on
 * and off, and a background colour set before then waits in background_ for Build.
 */
#include "sdk/standin/BannerStrip.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/standin/HouseAdView.h"
#include "sdk/standin/UiBits.h"

namespace sdk {

using engine::Color;
using engine::GameObject;

BannerStrip::BannerStrip(std::string name, Size size, std::function<void()> onClicked)
    : name_(std::move(name)), size_(size), onClicked_(std::move(onClicked)) {}

BannerStrip::~BannerStrip() {
  if (!root_) return;
  // Gone from the screen and from the pointer at once; the objects go at the end of the frame.
  root_->SetActive(false);
  engine::Destroy(root_.get());
}

engine::Vector2 BannerStrip::CreativeSize() const {
  // A Banner creative is 150 high (160 - 10), and Build adds the 10 back for the backdrop, so the
  // strip covers exactly kBannerHeight.
  return size_ == Size::Banner ? engine::Vector2{1000, kBannerHeight - 10} : engine::Vector2{900, 750};
}

void BannerStrip::SetBackground(Color color) {
  background_ = color;
  if (backdrop_) backdrop_->GetComponent<engine::Image>()->color = color;
}

void BannerStrip::SetVisible(bool visible) {
  if (visible && !root_) Build();
  if (root_) root_->SetActive(visible);
}

bool BannerStrip::visible() const { return root_ && root_->activeSelf(); }

void BannerStrip::Build() {
  // One below the full-screen advert's order, so that advert covers the banner.
  GameObject* root = UiBits::Canvas(name_ + "Canvas", HouseAdView::SortingOrder() - 1);
  root_ = root;
  const engine::Vector2 creative = CreativeSize();
  GameObject* backdrop = UiBits::Box(name_ + "Background", root, {0, 0}, {1, 0}, {0, creative.y + 10}, background_);
  backdrop->GetComponent<engine::Image>()->raycastTarget = false;
  backdrop_ = backdrop;
  GameObject* ad = UiBits::Box(name_, root, {0.5f, 0}, {0.5f, 0}, creative, Color::FromBytes(255, 214, 102), {0, 5});
  // The handler holds its own copy of the callback and not `this`, so it does not depend on the
  // strip's members.
  ad->AddComponent<engine::Button>()->onClick.AddListener([clicked = onClicked_] { clicked(); });
  const char* text = size_ == Size::Banner ? "StoryPick: new stories every week!" : "StoryPick\nnew stories\nevery week";
  UiBits::Label(name_ + "Label", ad, text, size_ == Size::Banner ? 44 : 80, Color::FromBytes(54, 33, 84));
}

}  // namespace sdk
