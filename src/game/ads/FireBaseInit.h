#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

namespace game {

// Has the analytics SDK check its dependencies once, on creation, and announces when they are
// available. Events are sent whether or not the check has finished or succeeded. It lives on
// the app object for the whole run, so it also tells the SDK when the app goes to the
// background or quits: the moments to send what is waiting, as the app may not come back.
class FireBaseInit : public engine::Component {
 public:
  // Raised at most once, when the dependencies are available.
  engine::Event<> onFirebaseInitialized;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine CheckDependencies();
};

}  // namespace game
