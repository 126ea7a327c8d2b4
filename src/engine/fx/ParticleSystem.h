#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"

namespace engine {

// Small shapes thrown out of an area at a steady rate and left to fly in a straight line for
// their lifetime, in world space: rain, drops, sparks. The object's position is the centre of
// the spawn area; particles keep their own course once out, whatever the object does then.
//
// Emission runs in cycles of `duration` seconds: a looping system starts the next cycle at
// once, another one stops emitting at the end of the cycle under way. The random numbers come from
// `seed`, restarted at every Play, so a system plays the same way every time.
class ParticleSystem : public Renderable {
 public:
  enum class Shape {
    Streak,  // a thin line trailing behind the particle along its velocity
    Drop,    // a small square
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    double age = 0;
  };

  bool playOnAwake = false;  // plays whenever the object is shown
  bool loop = true;
  float duration = 5;        // seconds of one emission cycle
  float emissionRate = 50;   // particles a second
  int maxParticles = 1000;   // emission waits while this many are alive
  float lifetime = 1;        // seconds
  Vector3 velocity{0, -10, 0};  // world units a second
  Vector3 velocitySpread;       // each axis of the velocity varies by up to this either way
  Vector2 spawnArea{10, 0};     // width and height of the box particles start in
  Color color = Color::White();
  Shape shape = Shape::Streak;
  float size = 0.05f;          // a streak's width, a drop's side, in world units
  float streakLength = 0.4f;   // world units
  uint32_t seed = 1;

  // Starts emitting from the beginning of a cycle; does nothing while already playing.
  void Play();
  // Stops emitting. Particles already out fly on to the end of their lifetime.
  void Stop();
  // From Play until Stop, or until a system that does not loop has finished its cycle and its
  // last particle has died.
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the system on by `step` seconds: ages and moves the particles out, then emits.
  void Simulate(double step);
  // The particles' shapes, in world units.
  void AppendShapes(Mesh& mesh) const;

  void OnEnable() override;
  void Update() override;
  void Render(RenderContext& context) override;

 private:
  void Emit(double step);
  Particle Spawn();
  float Random();        // 0 <= r < 1
  float RandomSigned();  // -1 <= r < 1

  std::vector<Particle> particles_;
  uint32_t state_ = 1;  // the random generator's state
  double emitTime_ = 0;    // seconds of emission since Play
  double cycleStart_ = 0;  // when the cycle under way began, on the same clock
  long emitted_ = 0;
  bool emitting_ = false;
  bool playing_ = false;
  Mesh mesh_;  // reused from frame to frame
};

}  // namespace engine
