#include "../flow/FlowFixture.h"
#include "game/shell/Map.h"
#include "game/shell/MapManager.h"

using namespace flow_test;
using game::GamePreference;

namespace {

// The map scene on its own: its buttons take their looks from the saved keys 0.15 s after
// their first frame.
class MapTest : public FlowTest {
 protected:
  void OpenMap() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    RunSeconds(0.3);
  }
  static game::Map& Button(int level) { return *Find("ButtonLevel" + std::to_string(level - 1))->GetComponent<game::Map>(); }
  // The look a button shows, as the index of its sprite in the manager's list.
  static int Look(int level) {
    const auto& sprites = game::MapManager::instance->spritesButtonLevel;
    const auto& shown = Button(level).iconBtn->sprite;
    for (int i = 0; i < 3; ++i)
      if (sprites[i] == shown) return i;
    return -1;
  }
  static bool NumberShown(int level) { return Button(level).txtLevel->gameObject()->activeSelf(); }
  static bool Pressable(int level) { return Button(level).btnLevel->interactable; }
};

TEST_F(MapTest, OneNumberedButtonPerLevelInOrder) {
  OpenMap();
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(Button(level).level, level);
    EXPECT_EQ(Button(level).txtLevel->text, std::to_string(level));
  }
  EXPECT_FALSE(Active("ButtonLevel10"));
}

TEST_F(MapTest, LooksFollowTheSavedKeys) {
  using game::MapManager;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> saved;
    int level;
    int look;
    bool number;
    bool pressable;
  };
  const Case cases[] = {
      {"fresh: level 1 is open and current", {}, 1, MapManager::kCurrent, true, true},
      {"fresh: others take the template's lock", {}, 2, MapManager::kLocked, false, false},
      {"reached and current", {{"LevelUnlock2", 1}, {"CurrentLevelSelect", 2}}, 2, MapManager::kCurrent, true, true},
      {"reached, not current", {{"LevelUnlock2", 1}, {"CurrentLevelSelect", 2}}, 1, MapManager::kUnlocked, true, true},
      {"a saved 0 locks", {{"LevelUnlock3", 0}}, 3, MapManager::kLocked, false, false},
      {"current but locked", {{"CurrentLevelSelect", 5}}, 5, MapManager::kCurrent, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneManager::Reset();
    engine::PlayerPrefs::Close();
    for (const auto& [key, value] : c.saved) engine::PlayerPrefs::SetInt(key, value);
    OpenMap();
    EXPECT_EQ(Look(c.level), c.look);
    EXPECT_EQ(NumberShown(c.level), c.number);
    EXPECT_EQ(Pressable(c.level), c.pressable);
  }
}

TEST_F(MapTest, ALockedButtonIgnoresPresses) {
  OpenMap();
  engine::EventSystem::Instance().QueueTap(engine::EventSystem::PreviewTapOn(*Find("ButtonLevel4")).point);
  Frame();
  EXPECT_FALSE(HasPref(GamePreference::CurrentLevelSelect));
  EXPECT_EQ(game::AppData::level, 1);
}

}  // namespace
