// How the world and the UI fit each screen shape: the reference 9:16 frame's width always shows,
// narrower phones see more above and below, tablets more at the sides, and a landscape window
// shows the widest portrait frame with a calm border beside it.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ScreenFrame.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

TEST(ScreenFrame, EveryShapeKeepsTheReferenceWidthOrHeight) {
  // A camera of size 7.5 shows 15 units top to bottom on the reference screen, 8.4375 across.
  struct Case {
    const char* shape;
    int width, height;
    float frameX, frameWidth;  // the frame, across the screen
    float worldWidth, worldHeight;  // what the camera shows of the world
    float canvasWidth, canvasHeight;  // the UI's units across the frame
  };
  const Case cases[] = {
      {"9:16", 1080, 1920, 0, 1080, 8.4375f, 15, 1080, 1920},
      {"9:16 window", 540, 960, 0, 540, 8.4375f, 15, 1080, 1920},
      {"9:20", 1080, 2400, 0, 1080, 8.4375f, 18.75f, 1080, 2400},
      {"9:21", 1080, 2520, 0, 1080, 8.4375f, 19.6875f, 1080, 2520},
      {"3:4", 1536, 2048, 0, 1536, 11.25f, 15, 1440, 1920},
      {"2:3", 1000, 1500, 0, 1000, 10, 15, 1280, 1920},
      {"16:9 landscape", 1600, 900, 462.5f, 675, 11.25f, 15, 1440, 1920},
      {"square", 1000, 1000, 125, 750, 11.25f, 15, 1440, 1920},
  };
  for (const Case& c : cases) {
    const ScreenRect frame = ScreenFrame::Of(c.width, c.height);
    EXPECT_FLOAT_EQ(frame.x, c.frameX) << c.shape;
    EXPECT_FLOAT_EQ(frame.width, c.frameWidth) << c.shape;
    EXPECT_FLOAT_EQ(frame.y, 0) << c.shape;
    EXPECT_FLOAT_EQ(frame.height, static_cast<float>(c.height)) << c.shape;
    EXPECT_EQ(ScreenFrame::HasBorder(c.width, c.height), c.frameX > 0) << c.shape;
    const float ppu = ScreenFrame::PixelsPerUnit(frame, 7.5f);
    EXPECT_NEAR(frame.width / ppu, c.worldWidth, 1e-4) << c.shape;
    EXPECT_NEAR(frame.height / ppu, c.worldHeight, 1e-4) << c.shape;

    Screen::width = c.width;
    Screen::height = c.height;
    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    const Rect units = canvas->RootPlacement().rect;
    EXPECT_NEAR(units.width, c.canvasWidth, 1e-2) << c.shape;
    EXPECT_NEAR(units.height, c.canvasHeight, 1e-2) << c.shape;
    EXPECT_NEAR(canvas->RootPlacement().TargetBounds().x, c.frameX, 1e-2) << c.shape;
    DestroyImmediate(canvas->gameObject());
  }
  Screen::width = 1080;
  Screen::height = 1920;
}

class LandscapeTest : public testing_support::RenderFixture {
 protected:
  LandscapeTest() : RenderFixture(1600, 900) {}
};

// The world and a full-screen UI panel both end at the frame's edges; the border beside it
// shows the camera's background, however wide the world's scenery.
TEST_F(LandscapeTest, TheWorldAndTheUiStayInThePortraitFrame) {
  MakeCamera(7.5f, Color::FromBytes(0, 0, 255));
  auto* scenery = GameObject::Create("Scenery")->AddComponent<ShapeRenderer>();
  scenery->shapes = {VectorShape::Rect(-100, -100, 200, 100, Color::FromBytes(255, 0, 0))};
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create<RectTransform>("Panel", canvas->transform());
  auto* rect = dynamic_cast<RectTransform*>(panel->transform());
  rect->anchorMin = {0, 0.9f};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  panel->AddComponent<Image>()->color = Color::FromBytes(0, 255, 0);

  testing_support::Picture shot = Screenshot();
  EXPECT_TRUE(testing_support::Near(shot.At(800, 800), 255, 0, 0)) << "the ground in the frame";
  EXPECT_TRUE(testing_support::Near(shot.At(800, 20), 0, 255, 0)) << "the panel in the frame";
  for (const int x : {10, 455, 1145, 1590}) {
    EXPECT_TRUE(testing_support::Near(shot.At(x, 800), 0, 0, 255)) << "border at " << x;
    EXPECT_TRUE(testing_support::Near(shot.At(x, 20), 0, 0, 255)) << "border at " << x;
  }
  EXPECT_TRUE(testing_support::Near(shot.At(470, 20), 0, 255, 0)) << "the panel reaches the frame's left edge";
  EXPECT_TRUE(testing_support::Near(shot.At(1130, 800), 255, 0, 0)) << "the ground reaches the frame's right edge";
}

}  // namespace
