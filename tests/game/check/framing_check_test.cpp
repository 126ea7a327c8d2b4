// The framing check plays the real game: on a level whose camera points away it reports the
// cast and the focus off the screen (and the stage empty), on a level framed well but for the camera its continue
// reloads it reports only that path, and every path it plans is the path the game took.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "game/check/FramingCheck.h"
#include "game/check/PathPlan.h"
#include "game/check/PathPlayer.h"
#include "game/scenes/GameScenes.h"
#include "sdk/standin/StandIns.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using game::FramingCheck;
using game::PathPlan;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// The framing fixture's levels (tests/fixtures/framing) with the game's own interface, music
// and settings, so that the scenes are built as the game builds them.
class FramingCheckTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Resources::SetRoot(AssetRoot());
    engine::AudioSystem::headless = true;
    game::RegisterTemplates();
    game::RegisterScenes();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    sdk::StandIns::Reset();
  }

  static fs::path AssetRoot() {
    static const testing_support::ScratchFolder root([] {
      const fs::path made = fs::temp_directory_path() / ("storypick-framing-assets-" + std::to_string(getpid()));
      const fs::path levels = STORYPICK_FIXTURES_DIR "/framing";
      const fs::path game = STORYPICK_SOURCE_DIR "/assets";
      fs::remove_all(made);
      fs::create_directories(made / "Sprites");
      for (const char* folder : {"GameData", "Skeletons"}) fs::create_directory_symlink(levels / folder, made / folder);
      fs::create_directory_symlink(levels / "Sprites" / "Items", made / "Sprites" / "Items");
      fs::create_directory_symlink(game / "Sprites" / "UI", made / "Sprites" / "UI");
      for (const char* folder : {"Audio", "config", "Fonts"}) fs::create_directory_symlink(game / folder, made / folder);
      return made;
    }());
    return root.path();
  }

  std::vector<std::string> Check(int level) {
    std::vector<std::string> lines;
    FramingCheck::Run({level}, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
  }

  static const PathPlan& Plan(const std::vector<PathPlan>& plans, const std::string& name) {
    return *std::find_if(plans.begin(), plans.end(), [&](const PathPlan& plan) { return plan.name == name; });
  }
};

bool Has(const std::string& line, const std::vector<std::string>& parts) {
  return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) { return line.find(part) != std::string::npos; });
}

TEST_F(FramingCheckTest, ACameraThatPointsAwayLeavesTheCastAndTheFocusOffTheScreen) {
  const std::vector<std::string> lines = Check(4);
  const auto found = [&](const std::vector<std::string>& parts) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return Has(line, parts); });
  };
  for (const char* shape : {"shape 9:16, 9:20 rule 1", "shape 3:4 rule 1"})
    for (const char* part : {"girl past the left edge", "focus past the left edge"}) {
      EXPECT_TRUE(found({"level 4 situation 1 path forward ", shape, part})) << Joined(lines);
      EXPECT_TRUE(found({"level 4 situation 1 path replay ", shape, part})) << Joined(lines);
    }
  // The forward path's pace sees the stage empty from Play on.
  EXPECT_TRUE(found({"level 4 situation 1 path forward shape 9:16, 9:20, 3:4 rule pacing frames ", "no character on the screen"}))
      << Joined(lines);
  for (const std::string& line : lines)
    EXPECT_TRUE(Has(line, {"situation 1", "rule 1 frames"}) || Has(line, {"path forward shape", "rule pacing"})) << line;
}

// Level 9's continue in situation 2 reloads the camera 0.75 units lower: only the paths that
// take that continue find the girl's head under the top bar, in situation 2 and in situation
// 3 after it, at the shapes whose view is not tall enough to spare it (9:20 shows more sky).
TEST_F(FramingCheckTest, OnlyThePathsThatTakeTheContinueFindItsReloadedCamera) {
  const std::vector<std::string> lines = Check(9);
  ASSERT_FALSE(lines.empty());
  bool situation2 = false, situation3 = false;
  for (const std::string& line : lines) {
    EXPECT_TRUE(Has(line, {" shape 9:16, 3:4 rule 3 frames ", "girl ", "% under the top bar"})) << line;
    EXPECT_TRUE(Has(line, {" path continue 2 at once shape"}) || Has(line, {" path continue 2 after idle shape"})) << line;
    situation2 = situation2 || Has(line, {"level 9 situation 2 "});
    situation3 = situation3 || Has(line, {"level 9 situation 3 "});
  }
  EXPECT_TRUE(situation2 && situation3) << Joined(lines);
}

TEST_F(FramingCheckTest, EveryPlannedPathIsThePathTheGameTakes) {
  std::vector<PathPlan> plans = PathPlan::ForLevel(9, 3);
  // The level-8 path, played on the fixture's three situations.
  plans.push_back(Plan(PathPlan::ForLevel(8, 3), "rain continue"));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"forward", "play 1, offer 1, right 1, offer 2, right 2, offer 3, right 3"},
      {"replay", "play 1, offer 1, wrong 1, replay 1, play 1, offer 1, right 1, offer 2, right 2, offer 3, right 3"},
      {"continue 2 at once", "play 1, offer 1, right 1, offer 2, wrong 2, continue 2, offer 2, right 2, offer 3, right 3"},
      {"continue 2 after idle", "play 1, offer 1, right 1, offer 2, wrong 2, continue 2, offer 2, right 2, offer 3, right 3"},
      {"continue 3 at once", "play 1, offer 1, right 1, offer 2, right 2, offer 3, wrong 3, continue 3, offer 3, right 3"},
      {"continue 3 after idle", "play 1, offer 1, right 1, offer 2, right 2, offer 3, wrong 3, continue 3, offer 3, right 3"},
      {"rain continue",
       "play 1, offer 1, right 1, offer 2, right 2, offer 3, wrong 3, replay 3, play 1, offer 1, right 1, offer 2, wrong 2, "
       "continue 2, offer 2, right 2, offer 3, right 3"},
  };
  ASSERT_EQ(plans.size(), expected.size());
  for (size_t i = 0; i < plans.size(); ++i) {
    EXPECT_EQ(plans[i].name, expected[i].first);
    FramingCheck::StartFresh(9, FramingCheck::kShapes[0]);
    int watched = 0;
    game::PathPlayer player(plans[i], [&watched] { ++watched; });
    EXPECT_TRUE(player.Play()) << plans[i].name << ": " << player.why();
    std::string trace;
    for (const game::PathPlayer::Event& event : player.events()) trace += (trace.empty() ? "" : ", ") + event.Text();
    EXPECT_EQ(trace, expected[i].second) << plans[i].name;
    EXPECT_GT(watched, 0) << plans[i].name;
  }
}

// How long each path watches an offer: one idle cycle of 1 s is 60 frames and the frame of the
// offer; at once, the frame of the offer alone; past the first cycle of a continue, to its end,
// the follow-off 0.1 s later and one cycle more.
TEST_F(FramingCheckTest, EachWayOfWatchingWatchesItsFrames) {
  struct Case {
    const char* path;
    std::vector<int> frames;  // watched frames of each offer, in order
  };
  const Case cases[] = {
      {"forward", {61, 61, 61}},
      {"continue 3 at once", {61, 61, 61, 1}},
      {"continue 3 after idle", {61, 61, 61, 127}},
  };
  const std::vector<PathPlan> plans = PathPlan::ForLevel(9, 3);
  for (const Case& c : cases) {
    FramingCheck::StartFresh(9, FramingCheck::kShapes[0]);
    std::vector<int> frames;
    game::PathPlayer* playing = nullptr;
    size_t offers = 0;
    game::PathPlayer player(Plan(plans, c.path), [&] {
      const size_t seen = std::count_if(playing->events().begin(), playing->events().end(),
                                        [](const game::PathPlayer::Event& event) { return event.kind == "offer"; });
      if (seen != offers) frames.push_back(0);
      offers = seen;
      ++frames.back();
    });
    playing = &player;
    ASSERT_TRUE(player.Play()) << player.why();
    EXPECT_EQ(frames, c.frames) << c.path;
  }
}

}  // namespace
