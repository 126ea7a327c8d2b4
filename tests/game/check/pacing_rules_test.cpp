// The pace of a story on hand-made paths: how long each choice waits for the next offer, and
// how long the stage stands empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check/PacingRules.h"

namespace {

using engine::ScreenRect;
using game::FrameContext;
using game::FrameMeasure;
using game::PacingRules;
using game::PathPlayer;

FrameMeasure Stage(const std::vector<ScreenRect>& cast) {
  FrameMeasure measure;
  measure.frame = {0, 0, 1080, 1920};
  for (const ScreenRect& rect : cast) measure.cast.push_back({"girl", rect});
  return measure;
}

FrameContext At(int frame, int situation = 1) {
  FrameContext context;
  context.frame = frame;
  context.situation = situation;
  context.animation = "win1";
  return context;
}

std::vector<std::string> Tails(const std::vector<PacingRules::Finding>& findings) {
  std::vector<std::string> tails;
  for (const auto& finding : findings) tails.push_back(std::to_string(finding.situation) + finding.tail);
  return tails;
}

TEST(PacingRules, AStageIsEmptyWhenNoCharacterDrawsInsideTheFrame) {
  EXPECT_TRUE(PacingRules::StageEmpty(Stage({})));
  EXPECT_TRUE(PacingRules::StageEmpty(Stage({{-400, 800, 300, 580}, {1080, 800, 300, 580}})));
  EXPECT_FALSE(PacingRules::StageEmpty(Stage({{-400, 800, 300, 580}, {1000, 800, 300, 580}})));
}

// Play and each right answer are choices; the offer after each must come within 9 s (540
// frames); a wrong answer's wait is the failure's, not the story's.
TEST(PacingRules, EachChoiceWaitsAtMostNineSecondsForTheNextOffer) {
  const std::vector<PathPlayer::Event> events = {
      {"play", 1, 100},  {"offer", 1, 640},  {"right", 1, 700},  {"offer", 2, 1241},
      {"wrong", 2, 1300}, {"continue", 2, 2400}, {"offer", 2, 2401}, {"right", 2, 2460}, {"offer", 3, 3000},
  };
  const PacingRules pacing;
  EXPECT_EQ(Tails(pacing.Findings(events)),
            std::vector<std::string>{"2 rule pacing frames 700-1241 (9.02 s from the choice in situation 1 to the offer "
                                     "of situation 2, at most 9.00 s)"});
  const std::vector<PathPlayer::Event> slowStart = {{"play", 1, 0}, {"offer", 1, 600}};
  EXPECT_EQ(Tails(pacing.Findings(slowStart)),
            std::vector<std::string>{"1 rule pacing frames 0-600 (10.00 s from Play to the offer of situation 1, at most 9.00 s)"});
}

// An empty stage of a second (60 frames) is a cut; one frame more is a finding, said once with
// where the story was when the stage emptied, even across the change of situation.
TEST(PacingRules, TheStageStandsEmptyAtMostOneSecond) {
  const ScreenRect onStage{200, 800, 300, 580};
  PacingRules pacing;
  int frame = 1;
  const auto play = [&](int frames, bool empty, int situation) {
    for (int i = 0; i < frames; ++i) pacing.Frame(At(frame++, situation), Stage(empty ? std::vector<ScreenRect>{} : std::vector{onStage}));
  };
  play(10, false, 1);
  play(60, true, 1);
  play(10, false, 1);
  play(30, true, 1);
  play(31, true, 2);
  play(10, false, 2);
  EXPECT_EQ(Tails(pacing.Findings({})),
            std::vector<std::string>{"1 rule pacing frames 81-141 (no character on the screen for 1.02 s, at most 1.00 s, "
                                     "from win1 0.00 s in, camera at 0.00, 0.00)"});
}

}  // namespace
