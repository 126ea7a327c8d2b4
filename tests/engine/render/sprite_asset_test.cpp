/*
 * Checks how sprites and the records that name them load from files through Resources. Each test
 * writes small JSON or PNG files under the fixture's folder, loads them by a path without
 * extension, and looks at the object returned and at the lines in the log. A good file gives a
 * shared object, a bad one gives null and a single log line. The cache behind Resources outlives a
 * test, so the fixture sets the root before each test and empties the cache after it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// A small record with a sprite field: the JSON holds the sprite's path as a string, and loading
// the record turns it into a pointer to the loaded sprite.
struct ItemData : Record {
  int situationNumber = 0;
  std::shared_ptr<const Sprite> icon;
  // Pairs each JSON key with the member it fills. It has to stand below those members, as the
  // initializer of a static member can only name what is already declared.
  static constexpr auto fields =
      std::tuple{Field("situationNumber", &ItemData::situationNumber), Field("icon", &ItemData::icon)};
};

class SpriteAssetTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Resources::SetRoot(folder);
  }
  // The cache goes first, while the fixture is still up. Without this a later test could get an
  // earlier test's sprite: Sprites/Items/Level1/Dress1 is 120 x 200 in one test and 10 x 10 in
  // another.
  void TearDown() override {
    Resources::ClearCache();
    RenderFixture::TearDown();
  }
  // A file stream doesn't create folders, so they are made first. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before the test goes on to load it.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }
};

TEST_F(SpriteAssetTest, VectorSpriteReadsSizePivotAndShapes) {
  Write("Sprites/Items/Level1/Dress1.json", R"({
    "width": 120, "height": 200, "pivot": [0.5, 0],
    "shapes": [
      {"type": "rectangle", "x": 0, "y": 0, "width": 120, "height": 200, "color": "#ff8800"},
      {"type": "roundedRectangle", "x": 10, "y": 10, "width": 50, "height": 40, "radius": 8, "color": "#00000080"},
      {"type": "ellipse", "x": 20, "y": 100, "width": 80, "height": 60, "color": "#ffffff"},
      {"type": "polygon", "points": [[0, 200], [60, 150], [120, 200]], "color": "#102030"}
    ]})");
  std::shared_ptr<const Sprite> dress = Resources::Load<Sprite>("Sprites/Items/Level1/Dress1");
  ASSERT_TRUE(dress);
  EXPECT_EQ(dress->name(), "Dress1");
  EXPECT_EQ(dress->width(), 120);
  EXPECT_EQ(dress->height(), 200);
  EXPECT_EQ(dress->pivot(), Vector2(0.5f, 0));
  ASSERT_EQ(dress->shapes().size(), 4u);
  EXPECT_EQ(dress->shapes()[1].kind, VectorShape::Kind::RoundedRectangle);
  EXPECT_EQ(dress->shapes()[1].radius, 8);
  // Eight hex digits carry alpha in the last pair: 80 is 128. The six-digit colours in this file
  // leave it out.
  EXPECT_EQ(dress->shapes()[1].color, Color::FromBytes(0, 0, 0, 128));
  EXPECT_EQ(dress->shapes()[3].points.size(), 3u);
  // This compares pointers, not contents: the second load must return the very same object.
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Items/Level1/Dress1"), dress) << "cached: one sprite per path";
  EXPECT_TRUE(log.empty());
}

TEST_F(SpriteAssetTest, PngSpriteIsFoundByTheSameKindOfPath) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
  std::filesystem::create_directories(folder / "Sprites/UI");
  // IMG_SavePNG returns 0 on success. The pixels are never drawn on, since only the size and the
  // kind of sprite are checked.
  ASSERT_EQ(IMG_SavePNG(pixels, (folder / "Sprites/UI/Star.png").string().c_str()), 0);
  SDL_FreeSurface(pixels);
  std::shared_ptr<const Sprite> star = Resources::Load<Sprite>("Sprites/UI/Star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->name(), "Star");
  EXPECT_FALSE(star->isVector());
  EXPECT_EQ(star->width(), 6);
  EXPECT_EQ(star->height(), 4);
}

TEST_F(SpriteAssetTest, MalformedSpriteIsOneLineNamingFileAndField) {
  // A valid shape to put ahead of a bad one, so that the message has to count to shapes[1] rather
  // than report the first entry.
  const std::string rect = R"({"type": "rectangle", "x": 0, "y": 0, "width": 4, "height": 4, "color": "#ffffff"})";
  // The expected text is only a part of the log line, found anywhere in it, so it may stop before
  // the message does.
  struct Case {
    std::string json;
    std::string expected;
  };
  const Case cases[] = {
      {R"({"height": 10, "shapes": []})", "width: expected a number of pixels greater than 0"},
      {R"({"width": 10, "height": 0, "shapes": []})", "height: expected a number of pixels greater than 0"},
      {R"({"width": 10, "height": 10, "pivot": 0.5, "shapes": []})", "pivot: expected [x, y]"},
      {R"({"width": 10, "height": 10})", "shapes: expected a list of shapes"},
      {R"({"width": 10, "height": 10, "shapes": [)" + rect + R"(, {"type": "star", "color": "#ffffff"}]})",
       "shapes[1].type: expected \"rectangle\""},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "ellipse", "x": 0, "y": 0, "width": 4, "height": 4, "color": "#fff"}]})",
       "shapes[0].color: expected a colour"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 4, "color": "#ffffff"}]})",
       "shapes[0].height: expected a number"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "roundedRectangle", "x": 0, "y": 0, "width": 4, "height": 4, "color": "#ffffff"}]})",
       "shapes[0].radius: expected a number"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]], "color": "#ffffff"}]})",
       "shapes[0].points: expected at least three"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "polygon", "points": [[0, 0], [1], [2, 2]], "color": "#ffffff"}]})",
       "shapes[0].points[1]: expected [x, y]"},
      {R"({"width": 10, "height": 10, "shapes": [)", "malformed JSON at byte"},
      // Numbers past what makes sense: a side no picture has, beyond a float, a pivot off the
      // picture, a shape coordinate that would overflow when drawn.
      {R"({"width": 70000, "height": 10, "shapes": []})", "width: expected a number of pixels greater than 0, at most 65536"},
      {R"({"width": 10, "height": 1e39, "shapes": []})", "height: expected a number of pixels greater than 0"},
      {R"({"width": 10, "height": 10, "pivot": [0.5, 2], "shapes": []})", "pivot: expected [x, y] in 0..1"},
      {R"({"width": 10, "height": 10, "pivot": [-1e300, 0], "shapes": []})", "pivot: expected [x, y] in 0..1"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "rectangle", "x": 1e39, "y": 0, "width": 4, "height": 4, "color": "#ffffff"}]})",
       "shapes[0].x: expected a number from -1e6 to 1e6"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "roundedRectangle", "x": 0, "y": 0, "width": 4, "height": 4, "radius": 1e30, "color": "#ffffff"}]})",
       "shapes[0].radius: expected a number from -1e6 to 1e6"},
      {R"({"width": 10, "height": 10, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 2e6], [2, 2]], "color": "#ffffff"}]})",
       "shapes[0].points[1]: expected [x, y], each from -1e6 to 1e6"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A new name for each case, Bad0, Bad1 and so on, keeps one case's file and path apart from
    // the next.
    const std::string name = "Bad" + std::to_string(index++);
    Write("Sprites/" + name + ".json", c.json);
    // Emptied for each case, so the count of one below covers this load alone.
    log.clear();
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/" + name), nullptr) << c.json;
    // An assertion that ends the test, because the lines below index log[0].
    ASSERT_EQ(log.size(), 1u) << c.json;
    // Searching backwards from position 0 can only match at the start, so this says the line
    // begins with the file's path and a colon.
    EXPECT_EQ(log[0].rfind("Sprites/" + name + ".json: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(c.expected), std::string::npos) << log[0];
  }
}

TEST_F(SpriteAssetTest, RecordFieldHoldsTheLoadedSpriteOrRejectsTheRecord) {
  // The pivot is left out and the list of shapes is empty, and the sprite still has to load.
  Write("Sprites/Items/Level1/Dress1.json", R"({"width": 10, "height": 10, "shapes": []})");
  Write("GameData/ItemData/Level1/Dress1.json", R"({"situationNumber": 1, "icon": "Sprites/Items/Level1/Dress1"})");
  // No file is written for this icon, so the record is well formed but names a sprite that can't
  // be found.
  Write("GameData/ItemData/Level1/Hat.json", R"({"situationNumber": 2, "icon": "Sprites/Items/Level1/Hat"})");

  std::shared_ptr<const ItemData> dress = Resources::Load<ItemData>("GameData/ItemData/Level1/Dress1");
  ASSERT_TRUE(dress);
  ASSERT_TRUE(dress->icon);
  EXPECT_EQ(dress->icon->name(), "Dress1");
  // The record's icon and a direct load share one cached sprite.
  EXPECT_EQ(dress->icon, Resources::Load<Sprite>("Sprites/Items/Level1/Dress1"));

  // The valid situationNumber doesn't save the record: one field that fails makes the whole load
  // null.
  EXPECT_EQ(Resources::Load<ItemData>("GameData/ItemData/Level1/Hat"), nullptr);
  // The missing sprite and the rejected record together give one line, which names the record's
  // file, the field and the sprite's path.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("GameData/ItemData/Level1/Hat.json"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("icon"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("Sprites/Items/Level1/Hat"), std::string::npos) << log[0];
}

}  // namespace
