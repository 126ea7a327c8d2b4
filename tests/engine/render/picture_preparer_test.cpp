#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PicturePreparer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

std::shared_ptr<const Sprite> Square(const std::string& name, int shade) {
  return Sprite::FromShapes(name, 100, 100, {0.5f, 0.5f},
                            {VectorShape::Rect(0, 0, 100, 100, Color::FromBytes(static_cast<uint8_t>(shade), 0, 0))});
}

// Each picture made takes 3 ms of a clock the test owns.
class PicturePreparerTest : public ::testing::Test {
 protected:
  PicturePreparer preparer{[this] { return now; }};
  double now = 0;
  std::vector<std::string> made;
  std::vector<int> widths;

  int Work(double budget) {
    return preparer.Work(budget, [this](const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep) {
      made.push_back(sprite.name());
      widths.push_back(size.width);
      now += 0.003;
    });
  }
};

TEST_F(PicturePreparerTest, EachFrameMakesPicturesOnlyWithinItsBudget) {
  std::vector<std::shared_ptr<const Sprite>> sprites;
  for (int i = 0; i < 5; ++i) {
    std::string name = "S";
    name += std::to_string(i);
    sprites.push_back(Square(name, i));
    preparer.Queue(sprites.back(), {100, 100, 1, 1});
  }
  EXPECT_EQ(Work(0.004), 2) << "the picture under way when the time runs out is finished";
  EXPECT_EQ(Work(0.004), 2);
  EXPECT_EQ(Work(0.004), 1);
  EXPECT_TRUE(preparer.empty());
  EXPECT_EQ(made, (std::vector<std::string>{"S0", "S1", "S2", "S3", "S4"}));
}

TEST_F(PicturePreparerTest, OneJobAContentAtTheSizeCoveringEveryAskAndStandInsFirst) {
  const auto background = Square("Background", 1);
  const auto lookAlike = Square("LookAlike", 1);
  const auto drawnNow = Square("DrawnNow", 2);
  std::shared_ptr<const Sprite> gone = Square("Gone", 3);
  preparer.Queue(background, {50, 50, 0.5f, 0.5f});
  preparer.Queue(gone, {100, 100, 1, 1});
  preparer.Queue(lookAlike, {141, 141, 1.41f, 1.41f});
  preparer.Queue(drawnNow, {200, 200, 2, 2}, true);
  EXPECT_EQ(preparer.pending(), 3u);
  gone.reset();

  Work(1);
  EXPECT_EQ(made, (std::vector<std::string>{"DrawnNow", "Background"}));
  EXPECT_EQ(widths, (std::vector<int>{200, 141}));
}

}  // namespace
