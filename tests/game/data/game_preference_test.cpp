/*
 * Checks how the game's settings are stored, by writing through one interface and reading through
 * the other. The key names and the 0 or 1 for a flag are fixed here because saves already on a
 * device depend on them.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GamePreference.h"
#include "support/EngineFixture.h"

using engine::PlayerPrefs;
using game::GamePreference;

namespace {

class GamePreferenceTest : public testing_support::EngineFixture {};

TEST_F(GamePreferenceTest, KeysAndEncodingsAreTheSavedFormat) {
  GamePreference::SetLevelUnlock(2, true);
  GamePreference::SetCurrentLevel(3);
  GamePreference::SetCurrentLevelSelect(4);
  GamePreference::SetSkinFemale("vay2");
  GamePreference::SetSoundToggle(false);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlock2"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelSelect"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("SkinFemale"), "vay2");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("SoundToggle", -1), 0);
  GamePreference::SetLevelUnlock(10, false);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlock10", -1), 0) << "no leading zeros, no separator";
}

TEST_F(GamePreferenceTest, OnlyAStoredOneReadsAsTrueAndAbsentKeysGiveDefaults) {
  EXPECT_FALSE(GamePreference::GetSoundToggle());
  EXPECT_FALSE(GamePreference::GetLevelUnlock(5));
  EXPECT_EQ(GamePreference::GetCurrentLevel(), 0);
  EXPECT_EQ(GamePreference::GetCurrentLevelSelect(), 0);
  EXPECT_EQ(GamePreference::GetSkinFemale(), "");
  // A 2 is neither of the values the setters write for a flag; it must read as false, so a test
  // for nonzero would fail here.
  PlayerPrefs::SetInt("SoundToggle", 2);
  PlayerPrefs::SetInt("LevelUnlock5", 2);
  EXPECT_FALSE(GamePreference::GetSoundToggle());
  EXPECT_FALSE(GamePreference::GetLevelUnlock(5));
  PlayerPrefs::SetInt("SoundToggle", 1);
  EXPECT_TRUE(GamePreference::GetSoundToggle());
}

}  // namespace
