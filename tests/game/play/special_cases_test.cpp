/*
 * Checks, frame by frame, when the camera, the rain and other effects of an answer happen in
 * particular levels. Rows() holds the cases as data: helpers such as Follow and SlideReaches build
 * Moments, each a time after the tap with a condition. The first test reaches the situation, sets
 * the follow switches, taps an answer and looks at both sides of each moment, so an effect that
 * comes a frame early or late fails. The second takes wrong answers without a special case and
 * watches that the camera stays put.
 */
#include <map>

#include "GameplayTestScene.h"

using namespace gameplay_test;

namespace {

// RunTo(time - kStep) followed by one Frame() must land on the moment itself, so this has to equal
// the frame length the fixture plays.
constexpr double kStep = 1.0 / 60.0;

// Something that becomes true at a moment after the tap: false in the frame before, true in
// the frame at it.
struct Moment {
  double after;  // seconds from the tap's frame
  std::string what;
  std::function<bool()> holds;
};

// One level-and-situation special case: the answer given, the follow switches set just before
// it (so a switch that changes can be seen to change), and what happens when.
struct Row {
  std::string name;
  int level;
  int situation;
  bool right;
  std::optional<bool> followBefore;
  std::vector<Moment> moments;
  double wait = 0;  // before the answer, for the earlier special cases' routines to end
};

game::CameraFollow& Cam() { return *game::CameraFollow::Instance; }
float X() { return Cam().transform()->position().x; }
// Allows for float rounding at the end of a slide. SlideReaches also needs the frame before the
// end to be farther than this from the target.
bool Near(float value, float target) { return std::abs(value - target) < 1e-4f; }
game::Situation& StoryOf() { return *engine::FindObjectOfType<game::Situation>(); }

// The tween of a slide takes its first step in the frame its delay ends, so it reaches its
// target one frame before delay + duration.
double SlideEnd(double delay, double duration) { return delay + duration - kStep; }

// The test wants the opposite value one frame earlier, so this describes a change, not a state:
// Follow(kStep, true) needs the switch off in the tap's frame.
Moment Follow(double after, bool on) { return {after, on ? "follow on" : "follow off", [on] { return Cam().isCameraFollow == on; }}; }
Moment FollowX(double after, bool on) { return {after, on ? "X on" : "X off", [on] { return Cam().cameraFollowX == on; }}; }
Moment FollowY(double after, bool on) { return {after, on ? "Y on" : "Y off", [on] { return Cam().cameraFollowY == on; }}; }
Moment AllOff(double after) {
  return {after, "all off", [] { return !Cam().isCameraFollow && !Cam().cameraFollowX && !Cam().cameraFollowY; }};
}
Moment SlideStarts(double after) {
  // The lambda is not mutable, so the start position sits behind a pointer it can still write
  // through. The first call stores X and returns false; the call a frame later compares with it.
  auto start = std::make_shared<std::optional<float>>();
  return {after, "slide moves", [start] {
            if (!*start) *start = X();  // read in the frame before
            return X() != **start;
          }};
}
Moment SlideReaches(double after, float x) { return {after, "slide at " + std::to_string(x), [x] { return Near(X(), x); }}; }
Moment Rain(double after, bool loop) {
  return {after, loop ? "looping rain" : "rain once", [loop] {
            const auto& rain = StoryOf().rainFX;
            return rain->isPlaying() && rain->loop == loop;
          }};
}
Moment Called(double after, const std::string& what) {
  return {after, what, [what] {
            for (const Call& call : calls)
              if (call.what == what) return true;
            return false;
          }};
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::vector<Row>& Rows() {
  // Moments may stand in any order, as the test sorts them: the first row lists 9, 5 and 11 s.
  // SlideEnd(3, 3.5) gives 6.5 s less one frame, about 6.483 s.
  static const std::vector<Row> rows = {
      // Right answers.
      {"Level2Situation1", 2, 1, true, true,
       {Called(9, "TransitionSituationFadeIn"),
        {5, "the verdict", [] { return game::ItemManager::instance->listItem[3]->child(1)->activeSelf(); }},
        {11, "offset -1.8 and following", [] { return Cam().isCameraFollow && Near(Cam().offSetX, -1.8f); }},
        FollowX(11 + kStep, true), FollowY(11 + kStep, false)}},
      {"Level2Situation2", 2, 2, true, false, {Follow(kStep, true), FollowY(3.8, true), FollowY(8, false)}, 5},
      {"Level8Situation2", 8, 2, true, false, {Rain(13.5, true)}},
      {"Level10Situation1", 10, 1, true, false, {SlideStarts(3), SlideReaches(SlideEnd(3, 3.5), 35)}},
      {"Level2Last", 2, 3, true, true, {AllOff(kStep)}},
      {"Level6Last", 6, 3, true, false, {SlideReaches(SlideEnd(2, 2), 53)}},
      {"Level8Last", 8, 3, true, false, {Follow(kStep, true), FollowX(kStep, true), FollowX(3.3, false), Rain(4.5, false)}},
      {"Level10Last", 10, 3, true, false, {SlideStarts(8), SlideReaches(SlideEnd(8, 3.5), 70)}},
      // Wrong answers.
      {"Level2Situation2Fail", 2, 2, false, false, {Follow(kStep, true), FollowY(5.2, true)}},
      {"Level2Situation3Fail", 2, 3, false, false, {Follow(kStep, true), FollowX(kStep, true), FollowX(2.6, false)}},
      {"Level3Situation1Fail", 3, 1, false, false, {SlideStarts(2.5), SlideReaches(SlideEnd(2.5, 0.5), 16.5f)}},
      {"Level6Situation1Fail", 6, 1, false, false,
       {FollowX(0.5, true), {2, "glide armed", [] { return Cam().isCameraMove; }}, Follow(5, true)}},
      {"Level6Situation2Fail", 6, 2, false, false, {FollowX(0.5, true), Follow(5, true)}},
      {"Level7Situation1Fail", 7, 1, false, false, {SlideStarts(2), SlideReaches(SlideEnd(2, 2), 33.9f)}},
      {"Level7Situation2Fail", 7, 2, false, false, {SlideStarts(kStep), SlideReaches(SlideEnd(kStep, 1), 32)}},
      {"Level8Situation3Fail", 8, 3, false, true, {AllOff(kStep)}},
  };
  return rows;
}

class SpecialCaseTest : public GameplayTest, public testing::WithParamInterface<Row> {};

TEST_P(SpecialCaseTest, HappensAtItsMoment) {
  const Row& row = GetParam();
  ReachSituation(row.level, row.situation);
  RunSeconds(row.wait);
  if (row.followBefore) Cam().isCameraFollow = Cam().cameraFollowX = Cam().cameraFollowY = *row.followBefore;
  const double tap = Tap(row.right ? RightItem(row.level, row.situation) : WrongItem(row.level, row.situation));
  EXPECT_EQ(Playing(), (row.right ? "win" : "lose") + std::to_string(row.situation));
  // Moments due at the same time share a key and so a single Frame(): X on and Y off at 11 s +
  // kStep are both checked before it and both after it. One by one, the second would be checked
  // for false too late.
  std::map<double, std::vector<const Moment*>> byTime;
  for (const Moment& moment : row.moments) byTime[tap + moment.after].push_back(&moment);
  for (const auto& [time, moments] : byTime) {
    // For the moment at 11 s + kStep this asks for 11 s, which the Frame() of the previous moment
    // has just reached, so moments one frame apart work. A moment at kStep is checked for false in
    // the tap's own frame, so none can be earlier.
    RunTo(time - kStep);
    for (const Moment* moment : moments) EXPECT_FALSE(moment->holds()) << moment->what << " already before " << moment->after << " s";
    Frame();
    for (const Moment* moment : moments) EXPECT_TRUE(moment->holds()) << moment->what << " not at " << moment->after << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SpecialCaseTest, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Wrong answers everywhere else only play the failure: the camera is left as it was.
class PlainFailureTest : public GameplayTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlainFailureTest, LeavesTheCameraAlone) {
  const auto [level, situation] = GetParam();
  ReachSituation(level, situation);
  RunSeconds(1);  // level 10's own slide of situation 1 is still under way in situation 3
  Cam().isCameraFollow = Cam().cameraFollowX = Cam().cameraFollowY = false;
  const float x = X();
  const double tap = Tap(WrongItem(level, situation));
  EXPECT_EQ(Playing(), "lose" + std::to_string(situation));
  while (engine::Time::time < tap + 3) {
    Frame();
    ASSERT_FALSE(Cam().isCameraFollow || Cam().cameraFollowX || Cam().cameraFollowY) << engine::Time::time - tap;
    // Compared exactly, without the tolerance of Near(), so even the smallest step of a slide
    // fails.
    ASSERT_EQ(X(), x);
  }
}

// None of these pairs has a wrong-answer row in Rows(). One that had, such as level 3 situation 1
// with its slide from 2.5 s, would fail within the 3 s watched.
INSTANTIATE_TEST_SUITE_P(Levels, PlainFailureTest,
                         testing::Values(std::pair{1, 2}, std::pair{4, 1}, std::pair{5, 1}, std::pair{9, 2}, std::pair{10, 3},
                                         std::pair{3, 2}, std::pair{7, 3}, std::pair{8, 1}, std::pair{2, 1}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.first) + "Situation" + std::to_string(info.param.second);
                         });

}  // namespace
