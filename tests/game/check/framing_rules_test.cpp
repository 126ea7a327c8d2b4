// The framing rules on hand-made frames, and how the check folds broken frames into ranges and
// findings into lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check/BreakRanges.h"
#include "game/check/FramingReport.h"
#include "game/check/FramingRules.h"

namespace {

using engine::ScreenRect;
using game::FrameMeasure;
using game::FramingRules;
using game::RuleBreak;

// A 1080 x 1920 frame with the Gameplay HUD where the game puts it.
FrameMeasure Frame() {
  FrameMeasure measure;
  measure.frame = {0, 0, 1080, 1920};
  // Boxes are left, top, width and height in pixels, with y growing downward: the banner starts at
  // 1760 and ends at 1760 + 160 = 1920, the bottom of the frame. The settings button starts at
  // 245, above the top bar's end at 260, so a box near both can lie under two parts at once.
  measure.hud = {{"topBar", {60, 70, 960, 190}},
                 {"settings", {870, 245, 170, 170}},
                 {"itemShelf", {40, 1400, 1000, 300}},
                 {"banner", {0, 1760, 1080, 160}}};
  return measure;
}

// Puts the rule's number before each break's own text, so that comparing one list checks the
// rules, the wording and the amounts, and also the order and that nothing more is reported.
std::vector<std::string> Described(const FrameMeasure& measure) {
  std::vector<std::string> out;
  for (const RuleBreak& broken : FramingRules::Breaks(measure))
    out.push_back(std::to_string(broken.rule) + " " + broken.Describe());
  return out;
}

TEST(FramingRules, EachRuleByItsMeasure) {
  struct Case {
    const char* what;
    std::vector<game::StageView::Part> cast;
    std::optional<ScreenRect> focus;
    // Tells a level that has no focus from one whose focus draws nothing: where the box is
    // missing, only the second is a break.
    bool focusAuthored;
    std::vector<std::string> breaks;
  };
  const ScreenRect girl{200, 800, 300, 580}, boy{600, 800, 300, 580};
  // The percentages come out when an overlap counts one pixel less each way: under the settings
  // button 99 x 99 of 100 x 100 is 98%, and feet that reach 1401, one pixel into the shelf at
  // 1400, leave nothing. Edges are given in full, 40 px for a box at -40. The boys at 455 and 453
  // stand on either side of the limit for hiding: 44 x 579 of 300 x 580 is 14.6%, 46 x 579 is
  // 15.3%.
  const std::vector<Case> cases = {
      {"framed well", {{"girl", girl}, {"boy", boy}}, ScreenRect{400, 500, 100, 100}, true, {}},
      {"past the left edge", {{"girl", {-40, 800, 300, 580}}}, std::nullopt, false, {"1 girl past the left edge by 40 px"}},
      {"past the right and bottom edges", {{"boy", {900, 1800, 300, 300}}}, std::nullopt, false,
       {"1 boy past the right edge by 120 px", "1 boy past the bottom edge by 180 px", "3 boy 24% under the banner"}},
      {"a pixel past is forgiven", {{"girl", {-1, 800, 300, 580}}}, std::nullopt, false, {}},
      {"focus past the top", {}, ScreenRect{400, -30, 100, 150}, true, {"1 focus past the top edge by 30 px", "3 focus 32% under the top bar"}},
      {"focus drawn nowhere", {}, std::nullopt, true, {"1 focus draws nothing"}},
      {"no focus authored", {}, std::nullopt, false, {}},
      {"feet in the item shelf", {{"girl", {200, 920, 300, 580}}}, std::nullopt, false, {"3 girl 17% under the item shelf"}},
      {"standing on the shelf's edge", {{"girl", {200, 821, 300, 580}}}, std::nullopt, false, {}},
      {"under the settings button", {}, ScreenRect{900, 300, 100, 100}, true, {"3 focus 98% under the settings button"}},
      {"one behind the other", {{"girl", girl}, {"boy", {260, 800, 300, 580}}}, std::nullopt, false,
       {"4 girl and boy overlap by 80% of the smaller"}},
      {"side by side", {{"girl", girl}, {"boy", {520, 800, 300, 580}}}, std::nullopt, false, {}},
      {"just under the most one may hide", {{"girl", girl}, {"boy", {455, 800, 300, 580}}}, std::nullopt, false, {}},
      {"just over the most one may hide", {{"girl", girl}, {"boy", {453, 800, 300, 580}}}, std::nullopt, false,
       {"4 girl and boy overlap by 15% of the smaller"}},
  };
  for (const Case& c : cases) {
    FrameMeasure measure = Frame();
    measure.cast = c.cast;
    measure.focus = c.focus;
    measure.focusAuthored = c.focusAuthored;
    EXPECT_EQ(Described(measure), c.breaks) << c.what;
  }
}

TEST(BreakRanges, ARangeLastsWhileTheSameBreakGoesOnFrameAfterFrame) {
  game::BreakRanges ranges;
  // These two differ only in amount, which does not make them different breaks: frames 10 to 12
  // stay one range, and its worst is the 50 of frame 11.
  const RuleBreak left{1, "girl", "the left edge", 10}, worse{1, "girl", "the left edge", 50};
  const RuleBreak shelf{3, "girl", "the item shelf", 0.2f};
  auto at = [](int frame, int situation) {
    game::FrameContext context;
    context.frame = frame;
    context.situation = situation;
    return context;
  };
  // Ranges stand in the order they open: the edge at 10, the shelf at 11, the edge again at 14 and
  // at 15. Nothing is added for frame 13, so the jump in frame numbers alone ends the first range.
  // Frame 15 follows 14 directly, so there only the new situation can split them.
  ranges.Add(at(10, 1), {left});
  ranges.Add(at(11, 1), {worse, shelf});
  ranges.Add(at(12, 1), {left});
  ranges.Add(at(14, 1), {left});  // a frame without it between
  ranges.Add(at(15, 2), {left});  // the next situation
  ASSERT_EQ(ranges.ranges().size(), 4u);
  const auto& first = ranges.ranges()[0];
  EXPECT_EQ(first.firstFrame, 10);
  EXPECT_EQ(first.lastFrame, 12);
  EXPECT_EQ(first.worst.amount, 50);
  EXPECT_EQ(first.worstAt.frame, 11);
  EXPECT_EQ(ranges.ranges()[1].worst.rule, 3);
  EXPECT_EQ(ranges.ranges()[2].firstFrame, 14);
  EXPECT_EQ(ranges.ranges()[3].situation, 2);
}

TEST(FramingReport, AFindingMetOnSeveralPathsOrShapesIsOneLine) {
  game::FramingReport report;
  // Six findings with the same place and the same tail become one line that names each path and
  // each shape once.
  for (const char* shape : {"9:16", "9:20", "3:4"}) {
    report.Add("situation 1", "forward", shape, " rule 4 frames 1-2 (same)");
    report.Add("situation 1", "replay", shape, " rule 4 frames 1-2 (same)");
  }
  report.Add("situation 2", "forward", "9:16", " rule 1 frames 5-9 (narrow)");
  report.Add("situation 2", "forward", "9:20", " rule 1 frames 5-9 (narrow)");
  // Same path, same frames, but another tail, so this shape gets a line of its own.
  report.Add("situation 2", "forward", "3:4", " rule 1 frames 5-9 (wide)");
  // The place may be empty. The tail is joined straight to the shape, so it brings its own leading
  // space or colon.
  report.Add("", "replay", "3:4", ": the path could not be taken: no offer");
  std::vector<std::string> lines;
  EXPECT_EQ(report.Flush(7, [&lines](const std::string& line) { lines.push_back(line); }), 4);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "level 7 situation 1 path forward, replay shape 9:16, 9:20, 3:4 rule 4 frames 1-2 (same)",
                       "level 7 situation 2 path forward shape 9:16, 9:20 rule 1 frames 5-9 (narrow)",
                       "level 7 situation 2 path forward shape 3:4 rule 1 frames 5-9 (wide)",
                       "level 7 path replay shape 3:4: the path could not be taken: no offer",
                   }));
  lines.clear();
  EXPECT_EQ(report.Flush(7, [&lines](const std::string& line) { lines.push_back(line); }), 0) << "flushed once";
}

}  // namespace
