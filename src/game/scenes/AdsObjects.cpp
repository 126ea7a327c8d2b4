/*
 * Creates the ads object and the diagnostic object afresh, but adds the app-open and analytics
 * components to an object the caller already owns, which must not be null.
 */
#include "game/scenes/AdsObjects.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/ads/FireBaseInit.h"
#include "game/ads/GoogleAdmob.h"
#include "game/ads/MaxSDKAds.h"
#include "game/ads/Test.h"

namespace game {

engine::GameObject* AdsObjects::BuildAdsObject() {
  engine::GameObject* ads = engine::GameObject::Create("AdsManager");
  // Gives the facade its 3-second reload delay before either driver is added.
  ads->AddComponent<AdsManager>()->timeLoadIntersAd = kTimeLoadIntersAd;
  ads->AddComponent<MaxSDKAds>();
  ads->AddComponent<GoogleAdmob>();
  return ads;
}

void AdsObjects::AddToAppObject(engine::GameObject* app) {
  app->AddComponent<AppOpenAdLauncher>();
  app->AddComponent<FireBaseInit>();
}

engine::GameObject* AdsObjects::BuildAnalyticsTest() {
  engine::GameObject* test = engine::GameObject::Create("AnalyticsTest");
  test->AddComponent<Test>();
  return test;
}

}  // namespace game
