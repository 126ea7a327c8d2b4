#pragma once

#include "engine/core/GameObject.h"
#include "sdk/standin/BannerStrip.h"

namespace game {

// The advert and analytics objects of the authored scenes.
class AdsObjects {
 public:
  // Seconds before an interstitial is loaded again after it was closed or failed to display.
  static constexpr int kTimeLoadIntersAd = 3;
  // Canvas units at the bottom of the screen that the banner covers: widgets on the bottom
  // edge of a scene stand on top of it.
  static constexpr float kBannerRoom = sdk::BannerStrip::kBannerHeight;

  // The persistent ads object: the facade with both drivers, made by the loading scene.
  static engine::GameObject* BuildAdsObject();
  // App-open adverts and the analytics check go on the app object, which lives for the whole
  // run, so every scene has a live launcher when the app resumes.
  static void AddToAppObject(engine::GameObject* app);
  // The analytics diagnostic, whose level-end event goes out when its scene is unloaded (only
  // the diagnostic scene carries it).
  static engine::GameObject* BuildAnalyticsTest();
};

}  // namespace game
