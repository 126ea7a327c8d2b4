#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A millionth of a particle: so that ten particles a second for a second of 1/60 s frames make
// ten, although the frames' sum falls a hair short of 1.
constexpr double kCountTolerance = 1e-6;

void AddQuad(Mesh& mesh, const Vector3 (&corners)[4], Color color) {
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vector3& corner : corners) mesh.vertices.push_back({corner.x, corner.y, color});
  for (int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

}  // namespace

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  emitTime_ = 0;
  cycleStart_ = 0;
  emitted_ = 0;
  state_ = seed ? seed : 1;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Simulate(double step) {
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += step;
    particle.position += particle.velocity * static_cast<float>(step);
    // The clocks' tolerance, so a particle of a 2 s life dies after exactly 120 frames of 1/60 s.
    return particle.age >= lifetime - kClockTolerance;
  });
  if (emitting_) Emit(step);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(double step) {
  emitTime_ += step;
  // `loop` is read as each cycle ends, so turning it off lets the cycle under way finish.
  const double cycleEnd = cycleStart_ + duration;
  if (emitTime_ >= cycleEnd) {
    if (loop && duration > 0) {
      cycleStart_ += std::floor((emitTime_ - cycleStart_) / duration) * duration;
    } else {
      emitTime_ = cycleEnd;
      emitting_ = false;
    }
  }
  const long due = static_cast<long>(std::floor(emitTime_ * emissionRate + kCountTolerance));
  for (; emitted_ < due; ++emitted_)
    if (static_cast<int>(particles_.size()) < maxParticles) particles_.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
  const Vector3 centre = transform()->position();
  Particle particle;
  particle.position = {centre.x + RandomSigned() * spawnArea.x / 2, centre.y + RandomSigned() * spawnArea.y / 2,
                       centre.z};
  particle.velocity = {velocity.x + RandomSigned() * velocitySpread.x, velocity.y + RandomSigned() * velocitySpread.y,
                       velocity.z + RandomSigned() * velocitySpread.z};
  return particle;
}

// A xorshift generator: the same numbers on every machine, unlike the standard distributions.
float ParticleSystem::Random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float ParticleSystem::RandomSigned() { return Random() * 2 - 1; }

void ParticleSystem::AppendShapes(Mesh& mesh) const {
  const float half = size / 2;
  for (const Particle& particle : particles_) {
    const Vector3& p = particle.position;
    const float speed = std::hypot(particle.velocity.x, particle.velocity.y);
    if (shape == Shape::Drop || speed == 0) {
      AddQuad(mesh, {{p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half}, {p.x - half, p.y + half}},
              color);
      continue;
    }
    // Along the direction of flight, and across it by half the width either way.
    const Vector3 along = particle.velocity * (1 / speed);
    const Vector3 across{-along.y * half, along.x * half, 0};
    const Vector3 tail = p - along * streakLength;
    AddQuad(mesh, {p + across, p - across, tail - across, tail + across}, color);
  }
}

void ParticleSystem::Render(RenderContext& context) {
  mesh_.Clear();
  AppendShapes(mesh_);
  if (!mesh_.empty()) context.DrawMesh(mesh_);
}

}  // namespace engine
