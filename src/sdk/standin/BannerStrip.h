#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace sdk {

// A banner advert on screen: a house advert for our own game at the bottom centre of the screen,
// over the game's canvases and under full-screen adverts. The area around the creative takes
// the banner's background colour. A tap on the creative counts as a click.
class BannerStrip {
 public:
  // Canvas units at the bottom of the 1080 x 1920 reference screen that a banner covers; the
  // game's layout keeps them free.
  static constexpr float kBannerHeight = 160;

  enum class Size { Banner, MRec };

  // `name` is the creative's object name (what a script taps).
  BannerStrip(std::string name, Size size, std::function<void()> onClicked);
  ~BannerStrip();
  BannerStrip(const BannerStrip&) = delete;
  BannerStrip& operator=(const BannerStrip&) = delete;

  void SetBackground(engine::Color color);
  void SetVisible(bool visible);
  bool visible() const;

 private:
  engine::Vector2 CreativeSize() const;
  void Build();

  std::string name_;
  Size size_;
  std::function<void()> onClicked_;
  engine::Color background_ = engine::Color::Black();
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> backdrop_;
};

}  // namespace sdk
