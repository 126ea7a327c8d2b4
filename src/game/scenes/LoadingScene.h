#pragma once

namespace game {

// The first scene of the app: the title with its loading bar ("SliderLoading"), and the
// objects that live for the whole run, made here once: the app object, the transition
// controller with its panels, and the sound (music and effects).
class LoadingScene {
 public:
  static constexpr const char* kName = "Loading";

  static void Register();
  static void Build();

 private:
  static void BuildAppObjects();
  static void BuildSound();
  static void BuildTitle();
};

}  // namespace game
