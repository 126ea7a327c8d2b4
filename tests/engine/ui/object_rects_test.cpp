#include <gtest/gtest.h>

#include "UiFixture.h"
#include "main/ObjectRects.h"

using namespace engine;

namespace {

// A 540 x 960 screen: half the reference size, so a canvas unit is half a pixel and a rectangle
// in canvas units is not what it is on the screen.
class ObjectRectsTest : public testing_support::UiFixture {
 protected:
  ObjectRectsTest() : UiFixture(540, 960) {}

  static std::vector<float> Entry(const nlohmann::json& rects, const std::string& name) {
    return rects.at(name).get<std::vector<float>>();
  }
};

TEST_F(ObjectRectsTest, RectanglesAreInScreenPixelsFromTheTopLeft) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("ButtonPlay", canvas, {0, 0}, {200, 100}, &clicks);
  // 400 units above the centre: y grows downwards on the screen.
  MakeButton("ButtonMap", canvas, {100, 400}, {200, 100}, &clicks);
  GameObject* panel = MakeBox("Panel", canvas, {0, -400}, {400, 400});
  RectOf(panel)->localScale = {2, 2, 1};
  MakeBox("Badge", panel, {50, 0}, {40, 20});

  const nlohmann::json rects = game::ObjectRects::Of({"ButtonPlay", "ButtonMap", "Badge"});

  EXPECT_EQ(Entry(rects, "ButtonPlay"), (std::vector<float>{220, 455, 100, 50}));
  EXPECT_EQ(Entry(rects, "ButtonMap"), (std::vector<float>{270, 255, 100, 50}));
  // Scaled with its parent about the parent's centre (270, 680): 80 x 40 units, 100 right of it.
  EXPECT_EQ(Entry(rects, "Badge"), (std::vector<float>{300, 670, 40, 20}));
}

TEST_F(ObjectRectsTest, TheObjectATapAimsAtAndOnlyObjectsOnACanvas) {
  GameObject* canvas = MakeCanvas();
  GameObject* hidden = MakeBox("Twin", canvas, {-200, 0}, {20, 20});
  MakeBox("Twin", canvas, {200, 0}, {20, 20});
  hidden->SetActive(false);
  GameObject::Create<Transform>("World");

  const nlohmann::json rects = game::ObjectRects::Of({"Twin", "World", "Missing"});

  EXPECT_EQ(Entry(rects, "Twin"), (std::vector<float>{365, 475, 10, 10}));
  EXPECT_FALSE(rects.contains("World"));
  EXPECT_FALSE(rects.contains("Missing"));
}

}  // namespace
