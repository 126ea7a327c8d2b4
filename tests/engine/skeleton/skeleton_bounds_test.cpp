// The box around what a set of slots draws, as the game measures a character or a prop on the
// screen: every shown attachment counts, turned and placed as it is drawn, and nothing else.
#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine;

namespace {

// A 2 x 1 box on an arm at (2, 1) turned a quarter left; the demo's hat sprite (0.6 x 0.3 units
// above its pivot at the bottom middle) raised 0.55 and stretched twice as wide on the root; a
// box made see-through by its slot's colour; a slot showing nothing.
constexpr const char* kParts = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 2, "y": 1, "rotation": 90 } ],
  "slots": [ { "name": "box", "bone": "arm", "attachment": "box" }, { "name": "hat", "bone": "root", "attachment": "hat" },
             { "name": "ghost", "bone": "root", "color": "#ffffff00", "attachment": "ghost" }, { "name": "empty", "bone": "root" } ],
  "skins": { "default": {
    "box": { "box": { "type": "rectangle", "x": 0, "y": 0, "width": 2, "height": 1, "color": "#ff0000" } },
    "hat": { "hat": { "type": "sprite", "sprite": "skeletons/sprites/hat", "y": 0.55, "scaleX": 2 } },
    "ghost": { "ghost": { "type": "rectangle", "x": -50, "y": -50, "width": 100, "height": 100, "color": "#ffffff" } } } }
})";

class SkeletonBoundsTest : public testing_support::SkeletonFixture<> {
 protected:
  SkeletonAnimation* MakeParts() {
    std::string error;
    auto data = SkeletonJson::Read(nlohmann::json::parse(kParts), "Parts", error);
    EXPECT_NE(data, nullptr) << error;
    auto* parts = GameObject::Create("Parts")->AddComponent<SkeletonAnimation>();
    parts->Initialize(data);
    return parts;
  }
  static void ExpectBox(const Box2& box, float left, float bottom, float right, float top) {
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.min.x, left, 1e-4);
    EXPECT_NEAR(box.min.y, bottom, 1e-4);
    EXPECT_NEAR(box.max.x, right, 1e-4);
    EXPECT_NEAR(box.max.y, top, 1e-4);
  }
};

TEST_F(SkeletonBoundsTest, EachShownAttachmentCountsAsItIsDrawn) {
  SkeletonAnimation* parts = MakeParts();
  ExpectBox(parts->DrawnBounds({0}), 1, 1, 2, 3);         // the arm's box, turned up on its side
  ExpectBox(parts->DrawnBounds({1}), -0.6f, 0.55f, 0.6f, 0.85f);  // the sprite's own rectangle
  // See-through and empty slots add nothing.
  ExpectBox(parts->DrawnBounds({0, 1, 2, 3}), -0.6f, 0.55f, 2, 3);
  EXPECT_TRUE(parts->DrawnBounds({2, 3}).empty());
  EXPECT_TRUE(parts->DrawnBounds({}).empty());
}

TEST_F(SkeletonBoundsTest, TheObjectsPlaceMovesTheBox) {
  SkeletonAnimation* parts = MakeParts();
  parts->transform()->localPosition = {10, -1, 0};
  parts->transform()->localScale = {2, 2, 1};
  ExpectBox(parts->DrawnBounds({0}), 12, 1, 14, 5);
}

TEST_F(SkeletonBoundsTest, AHiddenAttachmentLeavesTheBox) {
  SkeletonAnimation* parts = MakeParts();
  Skeleton& skeleton = *parts->Skeleton();
  skeleton.SetAttachment(skeleton.slots()[0], -1);
  ExpectBox(parts->DrawnBounds({0, 1}), -0.6f, 0.55f, 0.6f, 0.85f);
}

}  // namespace
