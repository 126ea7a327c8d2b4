// A number beyond what a double holds, in any JSON file the game reads, refuses that file with
// the usual one line giving its position; it never stops the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/ads/AdsSettings.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "sdk/standin/SdkSettings.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// One kind of file: where it lives below the asset root, a text with a NUMBER to replace, and how
// the game reads it (true when it took the file).
struct FileKind {
  const char* what;
  std::string path;
  std::string text;
  std::function<bool(const fs::path& root)> read;
};

const FileKind kKinds[] = {
    {"level record", "GameData/LevelData/Level1.json", R"({"sex": "Female", "numberItem": 2, "offSetX": NUMBER})",
     [](const fs::path&) { return engine::Resources::Load<game::LevelData>("GameData/LevelData/Level1") != nullptr; }},
    {"item record", "GameData/ItemData/Level1/Hat.json", R"({"situationNumber": NUMBER, "icon": "Sprites/Hat"})",
     [](const fs::path&) { return engine::Resources::Load<game::ItemData>("GameData/ItemData/Level1/Hat") != nullptr; }},
    {"vector sprite", "Sprites/Hat.json", R"({"width": NUMBER, "height": 10, "shapes": []})",
     [](const fs::path&) { return engine::Resources::Load<engine::Sprite>("Sprites/Hat") != nullptr; }},
    {"skeleton", "Skeletons/Level1.json", R"({"bones": [{"name": "root", "x": NUMBER}]})",
     [](const fs::path&) { return engine::Resources::Load<engine::SkeletonData>("Skeletons/Level1") != nullptr; }},
    {"advert settings", "config/ads.json", R"({"MaxSdkKey": "key", "InterstitialAdUnitId": NUMBER})",
     [](const fs::path&) { return !game::AdsSettings::Get().MaxSdkKey.empty(); }},
    // The program prints this one and stops before play.
    {"SDK stand-in settings", "config/sdk.json", R"({"fill": 1, "latency": NUMBER})",
     [](const fs::path& root) {
       std::string error;
       sdk::SdkSettings settings;
       if (settings.ApplyFile(root / "config/sdk.json", error)) return true;
       engine::Debug::LogError(error);
       return false;
     }},
};

class HugeNumbersTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = fs::temp_directory_path() / ("storypick-huge-numbers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Resources::SetRoot(root);
  }
  void TearDown() override {
    fs::remove_all(root);
    EngineFixture::TearDown();
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  fs::path root;
};

TEST_F(HugeNumbersTest, AnyFileWithANumberBeyondADoubleIsRefusedWithOneLine) {
  for (const std::string& number : {std::string("1e999"), std::string("-1e400"), std::string(400, '9')}) {
    for (const FileKind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.what) + " with " + number.substr(0, 10));
      std::string text = kind.text;
      text.replace(text.find("NUMBER"), 6, number);
      Write(kind.path, text);
      engine::Resources::ClearCache();
      log.clear();
      EXPECT_FALSE(kind.read(root));
      ASSERT_EQ(log.size(), 1u);
      EXPECT_NE(log[0].find(kind.path + ": malformed JSON at byte"), std::string::npos) << log[0];
      EXPECT_NE(log[0].find("expected a number a double can hold"), std::string::npos) << log[0];
      fs::remove(root / kind.path);
    }
  }
}

}  // namespace
