#include <gtest/gtest.h>

#include <algorithm>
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
      return PicturePreparer::Rest();
    });
  }
};

TEST_F(PicturePreparerTest, EachFrameMakesPicturesOnlyWithinItsBudget) {
  std::vector<std::shared_ptr<const Sprite>> sprites;
  int shade = 0;
  for (const char* name : {"S0", "S1", "S2", "S3", "S4"}) {
    sprites.push_back(Square(name, shade++));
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

// Before a scene's first frame all of its queue is wanted at once: made largest first, no call
// runs on long past its budget with a big picture begun late.
TEST_F(PicturePreparerTest, LargestFirstKeepsEveryCallWithinTheLargestPicture) {
  std::vector<std::shared_ptr<const Sprite>> sprites;
  int shade = 0;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    sprites.push_back(Square(name, shade++));
    preparer.Queue(sprites.back(), {100, 100, 1, 1});
  }
  sprites.push_back(Square("Big", shade));
  preparer.Queue(sprites.back(), {300, 300, 3, 3});
  preparer.LargestFirst();

  constexpr double kSecondsAPixel = 3e-7;  // 3 ms for 100 x 100, 27 ms for 300 x 300
  double longest = 0;
  while (!preparer.empty()) {
    const double start = now;
    preparer.Work(0.010, [this](const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep) {
      made.push_back(sprite.name());
      now += static_cast<double>(size.pixels()) * kSecondsAPixel;
      return PicturePreparer::Rest();
    });
    longest = std::max(longest, now - start);
  }
  EXPECT_EQ(made.size(), 7u);
  EXPECT_EQ(made.front(), "Big");
  EXPECT_NEAR(longest, 0.027, 1e-9) << "begun last, the big one would make a call of 33 ms";
}

}  // namespace

// A picture made in four shares of 3 ms (beginning it takes 1 ms): no call runs on past its
// budget by more than a share, the picture begun stays first while one asked for first waits
// behind it, and a picture whose sprite goes while it is under way is left unmade.
TEST_F(PicturePreparerTest, APictureBegunIsMadeShareByShareAndStaysFirst) {
  const auto big = Square("Big", 1), small = Square("Small", 2), urgent = Square("Urgent", 3);
  std::shared_ptr<const Sprite> gone = Square("Gone", 4);
  preparer.Queue(big, {1000, 1000, 10, 10});
  preparer.Queue(small, {10, 10, 0.1f, 0.1f});
  const PicturePreparer::Make make = [this](const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep) {
    now += 0.001;
    if (size.width < 1000) {
      made.push_back(sprite.name());
      return PicturePreparer::Rest();
    }
    auto sharesLeft = std::make_shared<int>(4);
    return PicturePreparer::Rest([this, sharesLeft, name = sprite.name()] {
      now += 0.003;
      if (--*sharesLeft > 0) return false;
      made.push_back(name);
      return true;
    });
  };
  const auto work = [&] {
    const double start = now;
    const int count = preparer.Work(0.004, make);
    EXPECT_LE(now - start, 0.004 + 0.003 + 1e-9);
    return count;
  };
  EXPECT_EQ(work(), 0) << "begun, and a share";
  preparer.Queue(urgent, {10, 10, 0.1f, 0.1f}, true);
  EXPECT_EQ(work(), 0) << "two shares more";
  EXPECT_EQ(work(), 2) << "the last share, then the one asked for first";
  EXPECT_EQ(work(), 1);
  EXPECT_EQ(made, (std::vector<std::string>{"Big", "Urgent", "Small"}));

  preparer.Queue(gone, {1000, 1000, 10, 10});
  work();
  EXPECT_TRUE(preparer.texturesPending()) << "a texture under way holds a scene's first frame as a queued one does";
  gone.reset();
  work();
  EXPECT_TRUE(preparer.empty());
  EXPECT_EQ(made.size(), 3u) << "the gone sprite's picture is never finished";
}
