#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

enum class Sex { Male, Female };

struct Shape {
  static constexpr std::string_view extensions[] = {".json", ".png"};
  static std::shared_ptr<Shape> LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error) {
    if (file.extension() == ".png") {
      auto shape = std::make_shared<Shape>();
      shape->name = name;
      shape->raster = true;
      return shape;
    }
    nlohmann::json json;
    if (!JsonFile::Read(file, json, error)) return nullptr;
    if (!json.contains("corners")) {
      error = "no corners";
      return nullptr;
    }
    auto shape = std::make_shared<Shape>();
    shape->name = name;
    return shape;
  }
  std::string name;
  bool raster = false;
};

}  // namespace

template <>
struct engine::EnumNames<Sex> {
  static constexpr std::pair<Sex, std::string_view> names[] = {{Sex::Male, "Male"}, {Sex::Female, "Female"}};
};

namespace {

struct Level : Record {
  Sex sex = Sex::Male;
  int numberItem = 0;
  float offSetY = 0;
  bool follow = false;
  std::string title;
  std::vector<std::shared_ptr<const Shape>> answers;
  ObjectTemplate situationPrefab;
  static constexpr auto fields = std::tuple{
      Field("sex", &Level::sex),         Field("numberItem", &Level::numberItem),
      Field("offSetY", &Level::offSetY), Field("follow", &Level::follow),
      Field("title", &Level::title),     Field("answers", &Level::answers),
      Field("situationPrefab", &Level::situationPrefab)};
};

struct Item : Record {
  int situationNumber = 0;
  static constexpr auto fields = std::tuple{Field("situationNumber", &Item::situationNumber)};
};

const char* kGoodLevel = R"({"sex": "Female", "numberItem": 6, "offSetY": -0.07, "follow": true, "title": "Rain",
  "answers": ["Shapes/Dress", "Shapes/Umbrella"], "situationPrefab": "Situation", "unused": 1})";

class ResourcesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    char pattern[] = "/tmp/storypick-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    top_ = pattern;
    root_ = top_ / "assets";
    Resources::SetRoot(root_);
    Templates::Register("Situation", [](Transform*) { return nullptr; });
    Write("Shapes/Dress.json", R"({"corners": 4})");
    Write("Shapes/Umbrella.png", "raster bytes");
  }
  void TearDown() override {
    Resources::ClearCache();
    std::filesystem::remove_all(top_);
    EngineFixture::TearDown();
  }
  void Write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path top_;
  std::filesystem::path root_;
};

TEST_F(ResourcesTest, ReadsEveryFieldTypeAndNamesTheRecordAfterItsFile) {
  Write("GameData/LevelData/Level1.json", kGoodLevel);
  auto level = Resources::Load<Level>("GameData/LevelData/Level1");
  ASSERT_NE(level, nullptr) << (log.empty() ? "" : log.front());
  EXPECT_EQ(level->name, "Level1");
  EXPECT_EQ(level->sex, Sex::Female);
  EXPECT_EQ(level->numberItem, 6);
  EXPECT_FLOAT_EQ(level->offSetY, -0.07f);
  EXPECT_TRUE(level->follow);
  EXPECT_EQ(level->title, "Rain");
  ASSERT_EQ(level->answers.size(), 2u);
  EXPECT_EQ(level->answers[0]->name, "Dress");
  EXPECT_FALSE(level->answers[0]->raster);
  EXPECT_EQ(level->answers[1]->name, "Umbrella");
  EXPECT_TRUE(level->answers[1]->raster);
  EXPECT_EQ(level->answers[0], Resources::Load<Shape>("Shapes/Dress")) << "a referenced asset is the shared one";
  EXPECT_EQ(level->situationPrefab.name, "Situation");
  EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, EveryCallerGetsTheSameObjectPerTypeAndPath) {
  Write("GameData/Item.json", R"({"situationNumber": 2, "corners": 3})");
  auto first = Resources::Load<Item>("GameData/Item");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Resources::Load<Item>("GameData/Item"), first);
  EXPECT_EQ(Resources::Load<Item>("./GameData//Item"), first) << "spellings of one path are one asset";
  EXPECT_EQ(Resources::LoadAll<Item>("GameData").front(), first);
  auto asShape = Resources::Load<Shape>("GameData/Item");
  ASSERT_NE(asShape, nullptr);
  EXPECT_NE(static_cast<const void*>(asShape.get()), static_cast<const void*>(first.get())) << "cached per type";

  Resources::ClearCache();
  EXPECT_NE(Resources::Load<Item>("GameData/Item"), first);
}

TEST_F(ResourcesTest, ForgettingOnePathRereadsItsFileAndKeepsEveryOtherAsset) {
  const auto levelText = [](int numberItem) {
    return R"({"sex": "Male", "numberItem": )" + std::to_string(numberItem) +
           R"(, "offSetY": 0, "follow": false, "title": "Sun", "answers": ["Shapes/Dress"], "situationPrefab": "Situation",
               "corners": 3})";
  };
  Write("GameData/LevelData/Level1.json", levelText(6));
  Write("GameData/Item.json", R"({"situationNumber": 2})");
  const auto level = Resources::Load<Level>("GameData/LevelData/Level1");
  const auto asShape = Resources::Load<Shape>("GameData/LevelData/Level1");
  const auto item = Resources::Load<Item>("GameData/Item");
  ASSERT_NE(level, nullptr);
  ASSERT_NE(asShape, nullptr);
  Write("GameData/LevelData/Level1.json", levelText(7));

  Resources::Forget("./GameData/LevelData//Level1");
  const auto reread = Resources::Load<Level>("GameData/LevelData/Level1");
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->numberItem, 7);
  EXPECT_NE(Resources::Load<Shape>("GameData/LevelData/Level1"), asShape) << "forgotten for every type";
  EXPECT_EQ(reread->answers[0], level->answers[0]) << "the asset it names stays loaded";
  EXPECT_EQ(Resources::Load<Item>("GameData/Item"), item);
}

TEST_F(ResourcesTest, LoadAllListsTheFolderInByteOrderOfFileNames) {
  for (const char* name : {"Level2", "Level10", "Level1", "level0", "Level1-b"})
    Write(std::string("GameData/Items/") + name + ".json", R"({"situationNumber": 1})");
  Write("GameData/Items/readme.txt", "not an asset");
  Write("GameData/Items/Deeper/Level3.json", R"({"situationNumber": 1})");
  std::vector<std::string> names;
  for (const auto& item : Resources::LoadAll<Item>("GameData/Items")) names.push_back(item->name);
  // '-' sorts before '.', so "Level1-b.json" comes before "Level1.json"; capitals before lower case.
  EXPECT_EQ(names, (std::vector<std::string>{"Level1-b", "Level1", "Level10", "Level2", "level0"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, LoadAllTakesEachExtensionOfAFileAssetOnceAndSkipsBadFiles) {
  Write("Shapes/Dress.png", "a raster twin of the vector dress");
  Write("Shapes/Broken.json", R"({"sides": 4})");
  std::vector<std::string> names;
  for (const auto& shape : Resources::LoadAll<Shape>("Shapes")) names.push_back(shape->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Dress", "Umbrella"}));
  EXPECT_FALSE(Resources::Load<Shape>("Shapes/Dress")->raster) << "extensions are tried in the type's order";
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Shapes/Broken.json: no corners") << "the loader's reason, after the file";
}

TEST_F(ResourcesTest, MissingAssetOrFolderIsNullWithOneLineNamingThePath) {
  EXPECT_EQ(Resources::Load<Item>("GameData/Nowhere"), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"GameData/Nowhere\""), std::string::npos) << log[0];
  EXPECT_EQ(levels[0], LogLevel::Error);

  EXPECT_TRUE(Resources::LoadAll<Item>("GameData/NoFolder").empty());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[1].find("GameData/NoFolder"), std::string::npos) << log[1];
}

// Several parts read one file (each advert driver reads the settings): a bad one is one line.
TEST_F(ResourcesTest, ABadAssetIsReportedOnceUntilTheCacheIsCleared) {
  Write("GameData/Items/Bad.json", R"({"situationNumber": "one"})");
  EXPECT_EQ(Resources::Load<Item>("GameData/Items/Bad"), nullptr);
  EXPECT_EQ(Resources::Load<Item>("./GameData/Items/Bad"), nullptr);
  EXPECT_TRUE(Resources::LoadAll<Item>("GameData/Items").empty());
  EXPECT_EQ(Resources::Load<Item>("GameData/Items/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<Item>("GameData/Items/Missing"), nullptr);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("GameData/Items/Bad.json: field 'situationNumber'"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("\"GameData/Items/Missing\""), std::string::npos) << log[1];

  std::string error;
  EXPECT_EQ(Resources::TryLoad<Item>("GameData/Items/Bad", error), nullptr);
  EXPECT_EQ(error, log[0]) << "the reason stays at hand for a caller that puts it in a line of its own";

  Resources::ClearCache();
  EXPECT_EQ(Resources::Load<Item>("GameData/Items/Bad"), nullptr);
  EXPECT_EQ(log.size(), 3u) << "read again after the cache is cleared";
}

struct BadRecord {
  const char* what;
  std::string text;
  std::vector<std::string> named;  // every piece the error line must hold
};

TEST_F(ResourcesTest, MalformedRecordIsRejectedWithOneLineNamingFileFieldAndPosition) {
  const std::string brokenJson = "{\"numberItem\": 6,\n \"sex\": Female}";
  const std::string bytePosition = std::to_string(brokenJson.find("Female") + 1);
  auto good = nlohmann::json::parse(kGoodLevel);
  auto with = [&](const std::string& key, nlohmann::json value) {
    auto changed = good;
    changed[key] = value;
    return changed.dump();
  };
  auto without = [&](const std::string& key) {
    auto changed = good;
    changed.erase(key);
    return changed.dump();
  };
  const std::vector<BadRecord> cases = {
      {"syntax error", brokenJson, {"field 'sex'", "byte " + bytePosition, "line 2"}},
      {"missing field", without("situationPrefab"), {"'situationPrefab'", "missing"}},
      {"string for int", with("numberItem", "six"), {"'numberItem'", "integer", "\"six\""}},
      {"fraction for int", with("numberItem", 6.5), {"'numberItem'", "integer"}},
      {"string for float", with("offSetY", "low"), {"'offSetY'"}},
      {"number for bool", with("follow", 1), {"'follow'"}},
      {"unknown enum name", with("sex", "Femme"), {"'sex'", "Male", "Female", "\"Femme\""}},
      {"missing referenced asset", with("answers", {"Shapes/Dress", "Shapes/Hat"}), {"'answers'", "element 1", "Shapes/Hat"}},
      {"list of wrong things", with("answers", 3), {"'answers'", "list"}},
      {"unregistered template", with("situationPrefab", "Nope"), {"'situationPrefab'", "\"Nope\""}},
      {"not an object", "[1, 2]", {"object"}},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    log.clear();
    Resources::ClearCache();
    Write("GameData/LevelData/Bad.json", bad.text);
    EXPECT_EQ(Resources::Load<Level>("GameData/LevelData/Bad"), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("GameData/LevelData/Bad.json: ", 0), 0u) << log[0];
    for (const auto& piece : bad.named) EXPECT_NE(log[0].find(piece), std::string::npos) << piece << " in: " << log[0];
  }
}

TEST_F(ResourcesTest, FileLoaderErrorsNameTheFileAndJsonPosition) {
  Write("Shapes/Torn.json", "{\"corners\": [1, 2,]}");
  EXPECT_EQ(Resources::Load<Shape>("Shapes/Torn"), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Shapes/Torn.json: malformed JSON at byte 19 in field 'corners'", 0), 0u) << log[0];
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetRootAreRefused) {
  // A real file just outside the root: refusing must not depend on the file being absent.
  std::ofstream(top_ / "Secret.json") << R"({"situationNumber": 1})";
  const std::vector<std::string> escaping = {"../Secret", "GameData/../../Secret", (top_ / "Secret").string(), "/etc/passwd"};
  for (const std::string& path : escaping) {
    SCOPED_TRACE(path);
    log.clear();
    EXPECT_EQ(Resources::Load<Item>(path), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("refused"), std::string::npos) << log[0];
  }
  log.clear();
  EXPECT_TRUE(Resources::LoadAll<Item>("..").empty());
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
