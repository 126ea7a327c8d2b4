#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/data/ContentCheck.h"
#include "game/data/LevelData.h"
#include "support/EngineFixture.h"

using game::ContentCheck;
namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// The level records name the object template the level manager builds; a stand-in will do here.
class ContentFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Templates::Register("Situation", [](engine::Transform* parent) {
      return engine::GameObject::Create("Situation", parent);
    });
  }
  // Adds the lines to those already in problems, so a test that checks more than once must clear
  // them between. The result is the checker's own count, which tests compare with the lines
  // received.
  int Check(int level) {
    return ContentCheck::CheckLevel(level, [this](const std::string& line) { problems.push_back(line); });
  }
  std::vector<std::string> problems;
};

// The game's own assets.
class AuthoredContentTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    engine::Resources::SetRoot(fs::path(STORYPICK_SOURCE_DIR) / "assets");
  }
  static constexpr int kLevels = 10;  // the game's levels; the last one is 10
};

TEST_F(AuthoredContentTest, EveryLevelHasWhatItsStoryPlays) {
  const int count = ContentCheck::Run(kLevels, [this](const std::string& line) { problems.push_back(line); });
  // The returned count and the lines reported must agree, so that neither can hide a problem the
  // other shows.
  EXPECT_EQ(count, static_cast<int>(problems.size()));
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Every animation of every level plays on the skeleton in each skin its cast wears, with no
// error line (an attachment missing under a skin, a name the state does not know).
TEST_F(AuthoredContentTest, EveryAnimationPlaysInEverySkinOfItsCast) {
  for (int level = 1; level <= kLevels; ++level) {
    auto record = engine::Resources::Load<game::LevelData>("GameData/LevelData/Level" + std::to_string(level));
    ASSERT_TRUE(record) << level;
    std::vector<std::string> skins = ContentCheck::NeededSkins(level, record->sex);
    skins.insert(skins.begin(), "");
    for (const std::string& skin : skins) {
      // Skeleton and state are built anew for each skin, so attachments set under one skin cannot
      // carry over and hide one that is missing under the next.
      engine::Skeleton skeleton(record->situationDataAsset);
      // For an empty name SetSkin is not called, and the skeleton plays with what it is built
      // with.
      if (!skin.empty()) {
        ASSERT_TRUE(skeleton.SetSkin(skin)) << level << " " << skin;
      }
      engine::AnimationState state(record->situationDataAsset);
      for (const auto& animation : record->situationDataAsset->animations) {
        ASSERT_TRUE(state.SetAnimation(0, animation->name, false));
        // Each step updates before it applies, so the last pose lies past the end: an animation of
        // 1 s takes t = 0 to 1.00, five steps, and is last applied at 1.25 s. Even one of no
        // length is applied once.
        for (double t = 0; t <= animation->duration + 0.05; t += 0.25) {
          state.Update(0.25);
          state.Apply(skeleton);
          skeleton.UpdateWorldTransform();
        }
      }
    }
  }
  EXPECT_TRUE(log.empty()) << Joined(log);
}

// Small made-up content, to show that each kind of fault is reported.
class ContentCheckTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Whatever an earlier run with the same id left behind is removed before the root is set.
    root_ = fs::temp_directory_path() / ("content_check_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    engine::Resources::SetRoot(root_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    ContentFixture::TearDown();
  }

 public:
  // Authoring helpers, public for the fault table's lambdas.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    // Opening the stream truncates the file, so a second write to a path replaces the first; the
    // fault cases rely on this to change the sound content. The temporary stream closes at the end
    // of the statement, so the text is complete before a check reads it.
    std::ofstream(root_ / path) << text;
  }
  void Icon(const std::string& name) {
    Write("Sprites/Items/Level4/" + name + ".json", R"({"width": 10, "height": 10, "shapes": []})");
  }
  // Writes the icon along with the record that points to it. A case that wants a record with a bad
  // icon has to use Write instead.
  void Item(const std::string& name, int situation) {
    Icon(name);
    Write("GameData/ItemData/Level4/" + name + ".json",
          R"({"situationNumber": )" + std::to_string(situation) + R"(, "icon": "Sprites/Items/Level4/)" + name + "\"}");
  }
  // A one-situation level 4 for a boy; `right` are its correct answers.
  void Level(int items, const std::vector<std::string>& right, const std::string& sex = "Male") {
    // An answer is named by its icon's path, the same text that Item puts in the record's icon
    // field, so "Rope" here matches the item "Rope" there.
    std::string answers;
    for (const auto& name : right) answers += std::string(answers.empty() ? "" : ", ") + "\"Sprites/Items/Level4/" + name + "\"";
    // The data asset named here is the file that Skeleton writes, so a sound level needs both
    // calls.
    Write("GameData/LevelData/Level4.json", R"({"sex": ")" + sex + R"(", "numberItem": )" + std::to_string(items) +
                                                R"(, "numberOfSituation": 1, "listAnswerCorrect": [)" + answers + R"(],
      "situationPrefab": "Situation", "situationDataAsset": "Skeletons/Level4",
      "offSetX": 0, "offSetY": 0, "sizeCamera": 8,
      "movePos1": 0, "timeDelayCameraMove1": 0, "speedSituation1": 1, "followCameraIntro1": false, "followCameraSituation1": false,
      "movePos2": 0, "timeDelayCameraMove2": 0, "speedSituation2": 1, "followCameraIntro2": false, "followCameraSituation2": false,
      "movePos3": 0, "timeDelayCameraMove3": 0, "speedSituation3": 1, "followCameraIntro3": false, "followCameraSituation3": false,
      "movePosFinish": 0, "timeDelayCameraMoveFinish": 0, "speedOutroFinish": 1, "followCameraOutro": false})");
  }
  // A skeleton with the bones and the animations named, each a second long, and one slot in
  // the slot groups named (the boy and the focus of the level's one situation by default).
  void Skeleton(const std::vector<std::string>& bones, const std::vector<std::string>& animations,
                const std::string& skins = R"("default": {})", const std::vector<std::string>& groups = {"boy", "focus1"}) {
    // Root is written here and is the parent of every bone named, so callers list only the others.
    std::string boneList = R"({"name": "root"})";
    for (const auto& bone : bones) boneList += R"(, {"name": ")" + bone + R"(", "parent": "root"})";
    std::string animationList;
    for (const auto& name : animations)
      animationList += std::string(animationList.empty() ? "" : ", ") + "\"" + name + R"(": {"duration": 1})";
    // All groups hold the same slot, body: the tests vary which groups exist, not what is in them.
    std::string groupList;
    for (const auto& name : groups) groupList += std::string(groupList.empty() ? "" : ", ") + "\"" + name + R"(": ["body"])";
    Write("Skeletons/Level4.json", R"({"bones": [)" + boneList + R"(], "slots": [{"name": "body", "bone": "root"}], "groups": {)" +
                                       groupList + R"(}, "skins": {)" + skins + R"(}, "animations": {)" + animationList + "}}");
  }
  static std::vector<std::string> OneSituation() { return ContentCheck::NeededAnimations(4, 1); }

 protected:
  // Looks for part of a line among all of them, so a case passes even if its fault brings other
  // lines too.
  bool Reported(const std::string& text) const {
    for (const auto& line : problems)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  fs::path root_;
};

// This is also the content each fault case starts from. As it gives no problem, what a case
// reports comes from its own change.
TEST_F(ContentCheckTest, SoundContentHasNoProblems) {
  Level(2, {"Rope"});
  Item("Rope", 1);
  Item("Spoon", 1);
  Skeleton({"camera", "ket"}, OneSituation());
  EXPECT_EQ(Check(4), 0) << Joined(problems);
}

TEST_F(ContentCheckTest, EachFaultIsOneLineNamingIt) {
  struct Case {
    const char* fault;
    // Spoils the sound content after it is written, by replacing one of its files or adding to
    // them.
    std::function<void(ContentCheckTest&)> author;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"no ket bone", [](ContentCheckTest& t) { t.Skeleton({"camera"}, OneSituation()); }, "no bone \"ket\""},
      {"no lose1_loop",
       [](ContentCheckTest& t) {
         // OneSituation returns a new list each time, so erasing a name here leaves the other
         // cases whole.
         auto names = OneSituation();
         std::erase(names, "lose1_loop");
         t.Skeleton({"camera", "ket"}, names);
       },
       "no animation \"lose1_loop\""},
      {"a third item", [](ContentCheckTest& t) { t.Level(3, {"Rope"}); t.Item("Stick", 1); },
       "situation 1 offers 3 items with 1 right"},
      {"both right", [](ContentCheckTest& t) { t.Level(2, {"Rope", "Spoon"}); }, "offers 2 items with 2 right"},
      {"an unreachable item", [](ContentCheckTest& t) { t.Level(3, {"Rope"}); t.Item("Stick", 2); },
       "\"Stick\" belongs to situation 2"},
      {"fewer records than items", [](ContentCheckTest& t) { t.Level(3, {"Rope"}); }, "fewer than numberItem 3"},
      {"a negative item count", [](ContentCheckTest& t) { t.Level(-1, {"Rope"}); },
       "Level4.json: field 'numberItem': expected 0 or more, found -1"},
      {"a girl without her dresses", [](ContentCheckTest& t) { t.Level(2, {"Rope"}, "Female"); },
       "no skin \"vay_ngu\""},
      {"a boy the framing cannot find",
       [](ContentCheckTest& t) { t.Skeleton({"camera", "ket"}, OneSituation(), R"("default": {})", {"focus1"}); },
       "Skeletons/Level4 has no slot group \"boy\""},
      {"a girl the win picture leaves out",
       [](ContentCheckTest& t) { t.Skeleton({"camera", "ket"}, OneSituation(), R"("default": {})", {"boy", "girl", "focus1"}); },
       "Skeletons/Level4 has the girl in its story, but the win picture of its sex leaves them out"},
      {"a situation without its focus",
       [](ContentCheckTest& t) { t.Skeleton({"camera", "ket"}, OneSituation(), R"("default": {})", {"boy"}); },
       "Skeletons/Level4 has no slot group \"focus1\""},
      {"an item without its icon",
       [](ContentCheckTest& t) { t.Write("GameData/ItemData/Level4/Spoon.json", R"({"situationNumber": 1, "icon": "Sprites/None"})"); },
       "Spoon.json: field 'icon'"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder and an empty cache. Otherwise the Stick written for an
    // earlier case would still be there for "fewer records than items", which would find three
    // records for its three items and report nothing.
    fs::remove_all(root_);
    engine::Resources::ClearCache();
    problems.clear();
    Level(2, {"Rope"});
    Item("Rope", 1);
    Item("Spoon", 1);
    Skeleton({"camera", "ket"}, OneSituation());
    c.author(*this);
    const int count = Check(4);
    EXPECT_EQ(count, static_cast<int>(problems.size())) << c.fault;
    EXPECT_TRUE(Reported(c.line)) << c.fault << ":\n" << Joined(problems);
  }
}

TEST_F(ContentCheckTest, AMissingRecordIsOneLine) {
  // Items and skeleton are absent too, yet the count is 1: without the level record nothing
  // further is reported.
  EXPECT_EQ(Check(4), 1);
  EXPECT_TRUE(Reported("level 4: no asset \"GameData/LevelData/Level4\"")) << Joined(problems);
}

TEST(ContentCheckNames, SituationsWithoutIntroNeedOnlyTheirIdle) {
  // Level 7 needs an intro for its first situation alone, while level 2 leaves out only the
  // second, so the rule goes by level and situation together.
  const auto level7 = ContentCheck::NeededAnimations(7, 3);
  EXPECT_NE(std::find(level7.begin(), level7.end(), "intro1"), level7.end());
  EXPECT_EQ(std::find(level7.begin(), level7.end(), "intro2"), level7.end());
  EXPECT_EQ(std::find(level7.begin(), level7.end(), "intro3"), level7.end());
  const auto level2 = ContentCheck::NeededAnimations(2, 3);
  EXPECT_EQ(std::find(level2.begin(), level2.end(), "intro2"), level2.end());
  EXPECT_NE(std::find(level2.begin(), level2.end(), "intro3"), level2.end());
  // The whole list is compared, order included: the level's own intro and idle, then the
  // situation's five names, then the outro.
  EXPECT_EQ(ContentCheck::NeededAnimations(4, 1),
            (std::vector<std::string>{"intro", "idle", "intro1", "idle1", "win1", "lose1", "lose1_loop", "outro"}));
}

}  // namespace
