#pragma once

namespace engine {

// Runs the frame of the engine contract. The program's loop (windowed or headless) calls
// Frame once per step; tests call it directly with the fixed step.
class Player {
 public:
  // One frame: clocks, platform notices, Start, UI events, Update, scheduled calls, routines,
  // tweens, LateUpdate, render, end of frame.
  static void Frame(double step);
  // While a full-screen advert holds the game, only the real-time clock and the platform step
  // (where the advert itself lives) go on.
  static void HeldFrame(double step);
  static inline bool framesHeld = false;
  // Delivers the quit notices; the loop then ends.
  static void FinishQuit();
  // Runs frames of `step` until `seconds` of real time have passed or the game quits.
  static void RunFor(double seconds, double step);
};

}  // namespace engine
