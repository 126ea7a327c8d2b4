#include "game/ads/AdPacing.h"

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr const char* kInterstitialSkipped = "Interstitial skipped by pacing";
constexpr const char* kAppOpenSkipped = "App open ad skipped by pacing";

// True, or false after the line that says why.
bool Allowed(bool allowed, const char* skipped) {
  if (!allowed) engine::Debug::Log(skipped);
  return allowed;
}

}  // namespace

AdPacing::AdPacing(AdPacingSettings settings) : settings(settings) {}

void AdPacing::NoteStart(bool savedProgress) { firstRunOfInstall = !savedProgress; }

void AdPacing::FullScreenClosed() { lastClosedAt = engine::Time::realtimeSinceStartup; }

bool AdPacing::AllowsInterstitial() const {
  return Allowed(SinceLastClose(settings.interstitialMinSeconds), kInterstitialSkipped);
}

bool AdPacing::AllowsFirstOpen() const {
  return Allowed(settings.appOpenOnFirstLaunch || !firstRunOfInstall, kAppOpenSkipped);
}

bool AdPacing::AllowsAppOpen() const { return Allowed(SinceLastClose(settings.appOpenMinSeconds), kAppOpenSkipped); }

// At least `seconds` have passed since the last full-screen advert closed, or none has.
bool AdPacing::SinceLastClose(float seconds) const {
  if (!lastClosedAt) return true;
  return engine::Time::realtimeSinceStartup - *lastClosedAt >= seconds - engine::kClockTolerance;
}

}  // namespace game
