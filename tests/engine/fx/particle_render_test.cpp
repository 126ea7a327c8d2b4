/*
 * Draws one motionless particle through a camera and reads pixels of the picture to check its
 * place and size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderFixture.h"

using namespace engine;
using testing_support::Describe;
using testing_support::Near;

namespace {

// 200 x 300 target at orthographic size 1.5: a world unit is 100 pixels and world (0, 0) is
// pixel (100, 150).
class ParticleRenderTest : public testing_support::RenderFixture {};

TEST_F(ParticleRenderTest, ParticlesAreDrawnWhereTheyAreInTheWorld) {
  MakeCamera(1.5f, Color::Black());
  auto* drops = GameObject::Create("Drops")->AddComponent<ParticleSystem>();
  drops->shape = ParticleSystem::Shape::Drop;
  drops->size = 0.2f;
  // No spawn area and no velocity keep the drop on its emitter, at the middle of the picture.
  drops->spawnArea = {0, 0};
  drops->velocity = {0, 0, 0};
  drops->color = Color::FromBytes(255, 255, 0);
  drops->emissionRate = 60;
  drops->lifetime = 10;
  drops->Play();
  const testing_support::Picture shot = Screenshot();
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(drops->particles().size(), 1u);
  EXPECT_TRUE(Near(shot.At(100, 150), 255, 255, 0)) << Describe(shot.At(100, 150));
  // 0.2 units at 100 pixels each is 20 pixels across, so 15 from the centre is 5 past the edge.
  EXPECT_TRUE(Near(shot.At(100 + 15, 150), 0, 0, 0)) << "a 20 pixel drop ends 10 pixels out";
}

}  // namespace
