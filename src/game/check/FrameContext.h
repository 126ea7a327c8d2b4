#pragma once

#include <string>

namespace game {

// Where the story was at a measured frame, for a line to say.
struct FrameContext {
  int frame = 0;
  int situation = 0;
  std::string animation;  // on track 0
  double animationTime = 0;
  float cameraX = 0, cameraY = 0;

  // The live Gameplay scene at this frame.
  static FrameContext Now();
  // "idle2 0.02 s in, camera at 31.20, 3.40"
  std::string Describe() const;
};

}  // namespace game
