#pragma once

namespace engine {

// The frame clocks. They accumulate in double precision and are never rounded to the frame, so
// thirty frames of 1/60 s make exactly the half second a routine waits for.
struct Time {
  static inline double deltaTime = 0;          // step x timeScale
  static inline double unscaledDeltaTime = 0;  // the frame step
  static inline double time = 0;               // scaled game time
  static inline double unscaledTime = 0;       // unscaled game time (stops while frames are held)
  static inline double realtimeSinceStartup = 0;  // goes on while a full-screen advert holds the game
  static inline long frameCount = 0;
  static inline double timeScale = 1;
  static constexpr double fixedDeltaTime = 0.02;

  // Moves the clocks on by one frame step.
  static void Advance(double step) {
    unscaledDeltaTime = step;
    deltaTime = step * timeScale;
    time += deltaTime;
    unscaledTime += step;
    realtimeSinceStartup += step;
    ++frameCount;
  }
  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
    timeScale = 1;
  }
};

// A wait is over once its clock is within a microsecond of the due time.
inline constexpr double kClockTolerance = 1e-6;

}  // namespace engine
