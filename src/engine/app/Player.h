#pragma once

namespace engine {

// Runs the frame of the engine contract. The program's loop (windowed or headless) calls
// Frame once per step; tests call it directly with the fixed step.
class Player {
 public:
  // One frame: clocks, platform notices, Start, UI events, Update, scheduled calls, routines,
  // tweens, LateUpdate, render, end of frame. The first frame of a scene loaded in plain sight
  // is held after its Starts while its pictures are made (Graphics::StartReadying): each call
  // meanwhile moves the real-time clock and the platform step on and makes pictures for a share
  // of a frame; the call that finishes them plays the rest of the frame.
  static void Frame(double step);
  // While a full-screen advert holds the game, only the real-time clock and the platform step
  // (where the advert itself lives) go on.
  static void HeldFrame(double step);
  static inline bool framesHeld = false;
  // Delivers the quit notices; the loop then ends.
  static void FinishQuit();
  // Runs frames of `step` until `seconds` of real time have passed or the game quits.
  static void RunFor(double seconds, double step);

 private:
  // Clocks, platform notices and Starts.
  static void StartOfFrame(double step);
  // From the UI events to the end of the frame.
  static void RestOfFrame();
  // What goes on while frames are held: the real-time clock and the platform step.
  static void PlatformStep(double step);
};

}  // namespace engine
