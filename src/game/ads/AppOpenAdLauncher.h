#pragma once

#include "game/shell/Singleton.h"

namespace game {

// Starts the mobile-ads SDK, whose start-up loads the first app-open advert, and shows one when
// the app comes back from the background. It lives on the app object, so every scene has it.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
 public:
  static constexpr const char* kTypeName = "AppOpenAdLauncher";

  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace game
