/*
 * Checks how many particles are alive, where they are and when a system counts as playing, over
 * looping, one-shot and stopped runs. The fixture sets up one emitter with round numbers, so
 * expected counts follow from rate times the time window whose particles still live. RunSeconds
 * lets the engine run, while Simulate steps the system directly, where the size of a step decides
 * where new particles stand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Rain as the level uses it: a band of streaks above the scene falling straight down.
class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* object = GameObject::Create("RainFX");
    object->transform()->localPosition = {0, 6, 0};
    rain = object->AddComponent<ParticleSystem>();
    rain->emissionRate = 10;
    rain->lifetime = 2;
    rain->duration = 5;
    rain->velocity = {0, -8, 0};
    // Centred on the object at (0, 6), so x spans -6 to 6 and y spans 5.5 to 6.5.
    rain->spawnArea = {12, 1};
  }

  ParticleSystem* rain = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesLiveForTheirLifetime) {
  rain->Play();
  RunSeconds(1);
  EXPECT_EQ(rain->particles().size(), 10u);
  RunSeconds(0.5);
  EXPECT_EQ(rain->particles().size(), 15u);
  // At 3.5 s only births of the last 2 s are alive, and 2 x 10 a second is 20.
  RunSeconds(2);  // the first ones have died: rate x lifetime stay alive
  EXPECT_EQ(rain->particles().size(), 20u);
}

TEST_F(ParticleSystemTest, ParticlesStartInTheAreaAndFlyAtTheirVelocity) {
  rain->velocitySpread = {0.5f, 0, 0};
  rain->Play();
  rain->Simulate(1);  // ten particles, all born at the end of the step
  ASSERT_EQ(rain->particles().size(), 10u);
  std::vector<Vector3> born;
  for (const auto& particle : rain->particles()) {
    EXPECT_LE(std::abs(particle.position.x), 6);
    EXPECT_LE(std::abs(particle.position.y - 6), 0.5f);
    EXPECT_EQ(particle.velocity.y, -8);
    EXPECT_LE(std::abs(particle.velocity.x), 0.5f);
    born.push_back(particle.position);
  }
  // This step also emits five particles, but none of the first ten has died, so those keep places
  // 0 to 9. They fall 8 x 0.5 = 4 units.
  rain->Simulate(0.5);
  for (size_t i = 0; i < born.size(); ++i)
    EXPECT_NEAR(rain->particles()[i].position.y, born[i].y - 4, 1e-5);
}

TEST_F(ParticleSystemTest, SameSeedPlaysTheSameWayEveryTime) {
  rain->Play();
  rain->Simulate(1);
  // A copy, because the system's own list changes with the steps below.
  const std::vector<ParticleSystem::Particle> first = rain->particles();
  rain->Stop();
  rain->Simulate(3);  // let the old ones die
  ASSERT_TRUE(rain->particles().empty());
  rain->Play();
  rain->Simulate(1);
  ASSERT_EQ(rain->particles().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(rain->particles()[i].position, first[i].position);
}

TEST_F(ParticleSystemTest, OneShotSystemStopsEmittingAfterItsCycleAndStopsPlayingWhenTheLastDies) {
  rain->loop = false;
  rain->Play();
  RunSeconds(5);
  EXPECT_EQ(rain->particles().size(), 20u);
  EXPECT_TRUE(rain->isPlaying());
  // At 6.5 s only those born between 4.5 s and the cycle's end at 5 s are left: 0.5 x 10 = 5.
  RunSeconds(1.5);
  EXPECT_EQ(rain->particles().size(), 5u) << "nothing new after the cycle";
  RunSeconds(0.6);
  EXPECT_TRUE(rain->particles().empty());
  EXPECT_FALSE(rain->isPlaying());
}

TEST_F(ParticleSystemTest, TurningLoopOffLetsTheCycleUnderWayFinish) {
  rain->Play();
  // 7 s lies in the second 5 s cycle, which therefore runs on to 10 s.
  RunSeconds(7);
  rain->loop = false;  // as the last rain of the level does, right after Play
  RunSeconds(2.5);
  EXPECT_EQ(rain->particles().size(), 20u) << "still raining up to 10 s";
  // At 10.5 s the births from 8.5 s to 10 s remain, 15 of them.
  RunSeconds(1);  // those of the last 1.5 s of the cycle are left
  EXPECT_EQ(rain->particles().size(), 15u);
}

TEST_F(ParticleSystemTest, StopEndsPlayAtOnceAndTheRainFallsOut) {
  rain->Play();
  RunSeconds(3);
  rain->Stop();
  EXPECT_FALSE(rain->isPlaying());
  RunSeconds(1);
  // Births between 2 s and the stop at 3 s are still falling; the last of them is gone a second
  // later.
  EXPECT_EQ(rain->particles().size(), 10u);
  RunSeconds(1);
  EXPECT_TRUE(rain->particles().empty());
}

TEST_F(ParticleSystemTest, PlayWhilePlayingCarriesOnAndTheCapHoldsEmissionBack) {
  rain->maxParticles = 12;
  rain->Play();
  RunSeconds(1);
  // Had this cleared the first ten, the next second would leave only ten alive instead of the full
  // twelve.
  rain->Play();
  RunSeconds(1);
  EXPECT_EQ(rain->particles().size(), 12u);
}

TEST_F(ParticleSystemTest, StreaksTrailBehindAlongTheVelocity) {
  rain->size = 0.1f;
  rain->streakLength = 0.5f;
  rain->spawnArea = {0, 0};
  rain->Play();
  // 0.1 s at 10 a second gives one particle, born at the end of the step and so still at y = 6.
  rain->Simulate(0.1);
  ASSERT_EQ(rain->particles().size(), 1u);
  Mesh mesh;
  rain->AppendShapes(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  ASSERT_EQ(mesh.indices.size(), 6u);
  // Starting values far outside the streak, so the first vertex replaces them all.
  float top = -100, bottom = 100, left = 100, right = -100;
  for (const Vertex& v : mesh.vertices) {
    top = std::max(top, v.y), bottom = std::min(bottom, v.y);
    left = std::min(left, v.x), right = std::max(right, v.x);
  }
  EXPECT_NEAR(bottom, 6, 1e-5) << "the head, where the particle is";
  EXPECT_NEAR(top, 6.5f, 1e-5) << "the tail, behind it while it falls";
  EXPECT_NEAR(right - left, 0.1f, 1e-5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenShown) {
  GameObject* object = GameObject::Create("Sparks");
  object->SetActive(false);
  auto* sparks = object->AddComponent<ParticleSystem>();
  // Set while the object is hidden, as Awake has not run yet and will read it when the object is
  // shown.
  sparks->playOnAwake = true;
  EXPECT_FALSE(sparks->isPlaying());
  object->SetActive(true);
  EXPECT_TRUE(sparks->isPlaying());
}

}  // namespace
