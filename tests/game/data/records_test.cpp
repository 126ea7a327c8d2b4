/*
 * Checks how level and item records are read from JSON: what a good record yields, and that a bad
 * one is refused with a log line pointing at the faulty field. Tests write records into a scratch
 * asset root, which the fixture has already given the sprites, skeleton and template those records
 * refer to, then load them through Resources and inspect the result and the fixture's log.
 * Resources caches what it loads, so the cache is emptied around each test and again whenever one
 * test rewrites the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "support/EngineFixture.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class RecordsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's files; the
    // removal that follows drops leftovers of an earlier run that had the same id.
    root_ = fs::temp_directory_path() / ("records_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Write("Sprites/Items/Level1/Dress1.json", R"({"width": 10, "height": 10, "shapes": []})");
    Write("Sprites/Items/Level1/Dress2.json", R"({"width": 10, "height": 10, "shapes": []})");
    Write("Skeletons/Level1.json", SkeletonJson());
    engine::Resources::SetRoot(root_);
    engine::Resources::ClearCache();
    // Level() names this template in situationPrefab, so without the registration even the
    // unchanged base record would be refused, as Bad3 is for a name that nothing registers.
    engine::Templates::Register("Situation", [](engine::Transform* parent) { return engine::GameObject::Create("s", parent); });
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    fs::remove_all(root_);
    EngineFixture::TearDown();
  }
  // Parent folders are created first because ofstream does not make them. The stream is a
  // temporary, closed at the end of its statement, so the file is complete before a load reads it.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  // The base text is a valid record without its closing brace. Overrides must be empty or start
  // with a comma, and they repeat a key already present: `, "sizeCamera": 0` leaves two sizeCamera
  // entries, and the tests rely on the later one being read.
  static std::string Level(const std::string& overrides) {
    std::string text = R"({"sex": "Female", "numberItem": 2, "numberOfSituation": 1,
      "listAnswerCorrect": ["Sprites/Items/Level1/Dress1"], "situationPrefab": "Situation",
      "situationDataAsset": "Skeletons/Level1", "offSetX": 0, "offSetY": -0.07, "sizeCamera": 10,
      "movePos1": 1, "timeDelayCameraMove1": 0, "speedSituation1": 1, "followCameraIntro1": false, "followCameraSituation1": true,
      "movePos2": 0, "timeDelayCameraMove2": 0, "speedSituation2": 1, "followCameraIntro2": false, "followCameraSituation2": false,
      "movePos3": 0, "timeDelayCameraMove3": 0, "speedSituation3": 1, "followCameraIntro3": false, "followCameraSituation3": false,
      "movePosFinish": 0, "timeDelayCameraMoveFinish": 0, "speedOutroFinish": 1, "followCameraOutro": false)";
    return text + overrides + "}";
  }
  static std::string SkeletonJson() {
    return R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}})";
  }
  fs::path root_;
};

TEST_F(RecordsTest, ALevelRecordLoadsEveryFieldAndItsAnswerSprites) {
  Write("GameData/LevelData/Level10.json", Level(""));
  auto level = engine::Resources::Load<LevelData>("GameData/LevelData/Level10");
  ASSERT_TRUE(level);
  // The record has no name key; the name is that of the file, without folder or extension.
  EXPECT_EQ(level->name, "Level10");
  EXPECT_EQ(level->sex, Sex::Female);
  EXPECT_FLOAT_EQ(level->offSetY, -0.07f);
  EXPECT_TRUE(level->followCameraSituation1);
  ASSERT_EQ(level->listAnswerCorrect.size(), 1u);
  EXPECT_EQ(level->listAnswerCorrect[0]->name(), "Dress1");
  EXPECT_EQ(level->situationPrefab.name, "Situation");
}

TEST_F(RecordsTest, BadLevelRecordsAreRejectedNamingTheField) {
  struct Case {
    std::string file, json, field;
  };
  // Two kinds of fault are covered: values of the wrong sort (Bad1, Bad4) and references to a
  // sprite, template or skeleton that does not exist (Bad2, Bad3, Bad5).
  const std::vector<Case> cases = {
      {"Bad1", Level(R"(, "sex": "Girl")"), "sex"},
      {"Bad2", Level(R"(, "listAnswerCorrect": ["Sprites/Items/Level1/Nothing"])"), "listAnswerCorrect"},
      {"Bad3", Level(R"(, "situationPrefab": "NoSuchTemplate")"), "situationPrefab"},
      {"Bad4", Level(R"(, "numberItem": "two")"), "numberItem"},
      {"Bad5", Level(R"(, "situationDataAsset": "Skeletons/Missing")"), "situationDataAsset"},
  };
  for (const auto& c : cases) {
    // Each case has its own file name, so no earlier load can be cached for it, and the name can
    // be looked for in the log line.
    Write("GameData/LevelData/" + c.file + ".json", c.json);
    log.clear();
    EXPECT_FALSE(engine::Resources::Load<LevelData>("GameData/LevelData/" + c.file)) << c.file;
    ASSERT_EQ(log.size(), 1u) << c.file;
    EXPECT_NE(log[0].find(c.file), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(c.field), std::string::npos) << log[0];
  }
}

// Each number is checked against what makes sense for it where the record is read, so that a
// slip in a record refuses the level instead of reaching play (a negative item count made no
// items and stopped the content check).
TEST_F(RecordsTest, ANumberOutOfItsRangeRejectsTheLevelNamingTheField) {
  struct Case {
    std::string override, field, says;
  };
  // 4294967295 does not fit a signed 32-bit int and must be refused instead of wrapping to -1.
  // 1e39 and -1e300 are valid doubles, but a float ends near 3.4e38, so they fail on the narrower
  // type.
  const std::vector<Case> cases = {
      {R"("numberItem": -1)", "numberItem", "expected 0 or more, found -1"},
      {R"("numberItem": 4294967295)", "numberItem", "expected an integer"},
      {R"("numberOfSituation": 0)", "numberOfSituation", "expected from 1 to 3, found 0"},
      {R"("numberOfSituation": 4)", "numberOfSituation", "expected from 1 to 3, found 4"},
      {R"("sizeCamera": 0)", "sizeCamera", "expected more than 0, found 0"},
      {R"("speedSituation2": -2.5)", "speedSituation2", "expected more than 0"},
      {R"("speedOutroFinish": 0)", "speedOutroFinish", "expected more than 0"},
      {R"("timeDelayCameraMove3": -0.5)", "timeDelayCameraMove3", "expected 0 or more"},
      {R"("offSetX": 1e39)", "offSetX", "expected a number a float can hold"},
      {R"("movePosFinish": -1e300)", "movePosFinish", "expected a number a float can hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.override);
    // All cases share Level2.json, so the cache is emptied before each load to make sure the text
    // just written is the one judged.
    engine::Resources::ClearCache();
    Write("GameData/LevelData/Level2.json", Level(", " + c.override));
    log.clear();
    EXPECT_FALSE(engine::Resources::Load<LevelData>("GameData/LevelData/Level2"));
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 matches only at the start, so the line has to open with the file and
    // the field; the wording of the complaint may follow anywhere after that.
    EXPECT_EQ(log[0].rfind("GameData/LevelData/Level2.json: field '" + c.field + "': ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
  }
  // Zero items, three situations and no delay are accepted limits. The base record still lists a
  // single answer here, so the load does not require one answer per situation.
  Write("GameData/LevelData/Level2.json", Level(R"(, "numberItem": 0, "numberOfSituation": 3, "timeDelayCameraMove1": 0)"));
  engine::Resources::ClearCache();
  EXPECT_TRUE(engine::Resources::Load<LevelData>("GameData/LevelData/Level2")) << "the ends of each range are in it";
}

TEST_F(RecordsTest, ItemRecordsListInFileNameOrderWithTheirSituation) {
  Write("GameData/ItemData/Level1/Dress2.json", R"({"situationNumber": 1, "icon": "Sprites/Items/Level1/Dress2"})");
  Write("GameData/ItemData/Level1/Dress1.json", R"({"situationNumber": 2, "icon": "Sprites/Items/Level1/Dress1"})");
  // Broken sorts ahead of both good records and its situation 9 is refused, which shows that one
  // bad file is left out without ending the listing. Dress2 was written before Dress1, so the
  // expected order cannot come from the order of creation.
  Write("GameData/ItemData/Level1/Broken.json", R"({"situationNumber": 9, "icon": "Sprites/Items/Level1/Dress1"})");
  auto items = engine::Resources::LoadAll<ItemData>("GameData/ItemData/Level1");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->name, "Dress1");
  EXPECT_EQ(items[0]->situationNumber, SituationNumber::Situation2);
  EXPECT_EQ(items[1]->name, "Dress2");
  EXPECT_TRUE(Logged("situationNumber"));
}

}  // namespace
