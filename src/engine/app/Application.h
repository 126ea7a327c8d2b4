#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static inline int targetFrameRate = -1;
  static inline bool isPlaying = false;

  // Asks the frame loop to end: OnApplicationQuit runs everywhere at the end of this frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // The machine's reachability, unless overridden from the command line or a script.
  static NetworkReachability internetReachability();
  static void OverrideReachability(std::optional<NetworkReachability> value) { override_ = value; }

  // Pause and resume notices reach every component at the top of the next frame.
  static void NotifyPause(bool paused);

  static void Reset();

 private:
  static inline bool quitRequested_ = false;
  static inline std::optional<NetworkReachability> override_;
};

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
};

}  // namespace engine
