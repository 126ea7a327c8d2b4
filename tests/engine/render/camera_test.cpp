#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

// A landscape target far from the 1080 x 1920 reference: the camera must follow the target,
// not the reference.
class CameraTest : public testing_support::RenderFixture {
 protected:
  CameraTest() : RenderFixture(800, 600) {}
};

TEST_F(CameraTest, ScreenFollowsTheRenderTarget) {
  EXPECT_EQ(Screen::width, 800);
  EXPECT_EQ(Screen::height, 600);
  renderer->SetSize(300, 500);
  Graphics::SyncScreenSize();
  EXPECT_EQ(Screen::width, 300);
  EXPECT_EQ(Screen::height, 500);
}

TEST_F(CameraTest, ScreenPointsMapToTheWorldFromTheBottomLeft) {
  Camera* camera = MakeCamera(3, Color::Black());  // 6 units tall, 8 wide, 100 pixels a unit
  camera->transform()->localPosition = {2, -1, -10};
  struct Case {
    Vector3 screen;
    Vector3 world;
  };
  const Case cases[] = {
      {{400, 300, 0}, {2, -1, -10}},    // centre
      {{0, 0, 0}, {-2, -4, -10}},       // bottom-left corner
      {{800, 600, 0}, {6, 2, -10}},     // top-right corner
      {{800, 0, 10}, {6, -4, 0}},       // z is the distance from the camera
      {{450, 250, 0}, {2.5f, -1.5f, -10}},
  };
  for (const Case& c : cases) {
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(world.z, c.world.z, 1e-4);
    const Vector3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera(5, Color::Black());
  Camera* second = MakeCamera(5, Color::Black());
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, AWorldPointLandsOnThePixelItNames) {
  Camera* camera = MakeCamera(3, Color::Black());
  auto* marker = GameObject::Create("Marker")->AddComponent<ShapeRenderer>();
  marker->shapes = {VectorShape::Rect(-0.05f, -0.05f, 0.1f, 0.1f, Color::White())};
  const Vector3 world = camera->ScreenToWorldPoint({600, 150, 0});
  marker->transform()->localPosition = world;

  testing_support::Picture shot = Screenshot();
  // Screen y counts up from the bottom; image rows count down from the top.
  EXPECT_TRUE(testing_support::Near(shot.At(600, 600 - 150), 255, 255, 255));
  EXPECT_TRUE(testing_support::Near(shot.At(600, 150), 0, 0, 0));
}

}  // namespace
