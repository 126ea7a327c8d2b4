// The timing rules of the animation state, each checked at the frame it must act on. The story
// advances from one completion event to the next, so a rule acting a frame early or late, or a
// completion fired twice or not at all, derails a level.
#include <gtest/gtest.h>

#include <functional>

#include "SkeletonFixture.h"

using namespace engine;
using testing_support::Timeline;

namespace {

// One action on the track, run once the given frame has been played and its changes noted.
struct Step {
  int afterFrame;  // 0: before the first frame
  std::function<void(AnimationState&, Timeline&)> act;
};

// A script of steps, the number of frames to play, and the full list of lines the timeline has to
// hold at the end.
struct TimingCase {
  const char* rule;
  std::vector<Step> steps;
  int frames;
  // Compared as a whole and in order, so an extra or repeated line fails just as a missing one
  // does.
  std::vector<std::string> expected;  // "<frame> <name> complete" and "<frame> now <current>"
};

void PrintTo(const TimingCase& rule, std::ostream* out) { *out << rule.rule; }

// The action runs long after Set has returned, so its arguments are captured by value. The new
// entry is passed to Watch so that its completions reach the timeline.
Step Set(int afterFrame, const char* name, bool loop) {
  return {afterFrame, [=](AnimationState& state, Timeline& timeline) { timeline.Watch(state.SetAnimation(0, name, loop)); }};
}
Step Add(int afterFrame, const char* name, bool loop, float delay = 0) {
  return {afterFrame,
          [=](AnimationState& state, Timeline& timeline) { timeline.Watch(state.AddAnimation(0, name, loop, delay)); }};
}
Step Clear(int afterFrame) {
  return {afterFrame, [](AnimationState& state, Timeline&) { state.ClearTracks(); }};
}

// Frames last 1/60 s, so the 0.5 s win1 ends on frame 30. With win1 queued at frame 70 behind the
// looping idle1, the cycle in progress ends at frame 120 and the 0.2 s mix takes 12 frames, so
// win1 starts at 108 and ends at 138. Meanwhile idle1 is still fading out and completes at 120. In
// the same way the 0.1 s mix from intro to idle gives 30 - 6 = 24.
const TimingCase kCases[] = {
    {"NonLoopingCompletesOnceOnTheFrameItsTimeReachesTheEnd", {Set(0, "win1", false)}, 120,
     {"0 now win1", "30 win1 complete"}},
    {"LoopingCompletesOncePerCycle", {Set(0, "intro", true)}, 100,
     {"0 now intro", "30 intro complete", "60 intro complete", "90 intro complete"}},
    {"QueuedBehindLoopingStartsAtTheEndOfTheCurrentCycle", {Set(0, "idle", true), Add(70, "outro", false)}, 190,
     {"0 now idle", "60 idle complete", "120 idle complete", "120 now outro", "180 outro complete"}},
    {"QueuedBehindLoopingStartsTheMixEarlierAndTheOldEntryStillCompletesItsCycle",
     {Set(0, "idle1", true), Add(70, "win1", false)}, 150,
     {"0 now idle1", "60 idle1 complete", "108 now win1", "120 idle1 complete", "138 win1 complete"}},
    {"PrePlayIntroHandsOverToIdleLessTheMix", {Set(0, "intro", true), Add(0, "idle", true)}, 90,
     {"0 now intro", "24 now idle", "30 intro complete", "84 idle complete"}},
    {"QueuedBehindNonLoopingStartsAtItsEnd", {Set(0, "intro1", false), Add(0, "idle1", true)}, 150,
     {"0 now intro1", "30 intro1 complete", "30 now idle1", "90 idle1 complete", "150 idle1 complete"}},
    {"NegativeDelayStartsThatMuchBeforeTheEnd", {Set(0, "win1", false), Add(0, "outro", false, -0.25f)}, 100,
     {"0 now win1", "15 now outro", "75 outro complete"}},
    {"PositiveDelayCountsFromThePreviousEntrysStart", {Set(0, "idle", true), Add(0, "outro", false, 0.25f)}, 100,
     {"0 now idle", "15 now outro", "75 outro complete"}},
    {"QueuedFromTheHandlerOfAFinishedEntryStartsAtOnce",
     {{0,
       [](AnimationState& state, Timeline& timeline) {
         auto win = state.SetAnimation(0, "win1", false);
         timeline.Watch(win);
         // The handler runs when win1 has already ended, so the entry it queues has nothing to
         // wait for and is current on that same frame.
         win->Complete.Subscribe([&state, &timeline](TrackEntry*) { timeline.Watch(state.AddAnimation(0, "outro", false, 0)); });
       }}},
     100, {"0 now win1", "30 win1 complete", "30 now outro", "90 outro complete"}},
    {"AReplacedEntryNeverCompletes", {Set(0, "idle1", true), Set(50, "win1", false)}, 100,
     {"0 now idle1", "50 now win1", "80 win1 complete"}},
    {"SettingDropsTheQueue", {Set(0, "intro1", false), Add(0, "idle1", true), Set(10, "lose1", false)}, 100,
     {"0 now intro1", "10 now lose1", "25 lose1 complete"}},
    {"ClearedTracksFireNothing", {Set(0, "win1", false), Add(0, "outro", false), Clear(20)}, 120,
     {"0 now win1", "20 now none"}},
    {"ClearingFromAHandlerSilencesTheTrack",
     {{0,
       [](AnimationState& state, Timeline& timeline) {
         auto intro = state.SetAnimation(0, "intro", true);
         timeline.Watch(intro);
         // Subscribed after Watch, so the completion line comes before the note: handlers run in
         // the order they were added. By frame 30 idle is already current and intro is only fading
         // out, yet clearing from intro's handler stops both. Otherwise idle would complete at
         // frame 84.
         intro->Complete.Subscribe([&state, &timeline](TrackEntry* entry) {
           state.ClearTracks();
           timeline.Note("cleared under " + entry->animation().name);  // the entry outlives its handlers
         });
         timeline.Watch(state.AddAnimation(0, "idle", true, 0));
       }}},
     150, {"0 now intro", "24 now idle", "30 intro complete", "30 cleared under intro", "30 now none"}},
    {"AHandlerThatDetachesItselfRunsOnceAndTheOthersKeepTheirOrder",
     {{0,
       [](AnimationState& state, Timeline& timeline) {
         auto intro = state.SetAnimation(0, "intro", true);
         // Subscribe returns the handle only after the lambda has been built. The lambda therefore
         // holds a shared int, which is filled in by the assignment and read when the handler
         // runs.
         auto handle = std::make_shared<int>();
         *handle = intro->Complete.Subscribe([handle, &timeline](TrackEntry* entry) {
           timeline.Note("detaching");
           entry->Complete.Unsubscribe(*handle);
         });
         intro->Complete.Subscribe([&timeline](TrackEntry*) { timeline.Note("staying"); });
       }}},
     100, {"0 now intro", "30 detaching", "30 staying", "60 staying", "90 staying"}},
};

class SkeletonTimingTest : public testing_support::SkeletonFixture<>, public testing::WithParamInterface<TimingCase> {};

TEST_P(SkeletonTimingTest, ActsOnTheExactFrame) {
  const TimingCase& rule = GetParam();
  SkeletonAnimation* character = MakeCharacter();
  AnimationState& state = *character->AnimationState();
  Timeline timeline;
  std::string shown = "none";
  // Writes a line only when the current animation differs from the last one noted. `shown` starts
  // as "none", so an empty track at the beginning adds nothing.
  auto noteCurrent = [&] {
    auto current = state.GetCurrent(0);
    const std::string name = current ? current->animation().name : "none";
    if (name != shown) timeline.Note("now " + name);
    shown = name;
  };
  // Frame 0 passes no time, so steps marked 0 act before the first frame. The last frame is
  // included, which is why a completion on frame 150 of 150 is expected.
  for (int frame = 0; frame <= rule.frames; ++frame) {
    if (frame > 0) Frame();
    // Noted before and after the steps, so a change made by the frame itself and one made by a
    // step on the same frame both appear, in that order.
    noteCurrent();
    for (const Step& step : rule.steps)
      if (step.afterFrame == frame) step.act(state, timeline);
    noteCurrent();
  }
  EXPECT_EQ(timeline.lines, rule.expected);
}

// The rule text is used as the test name unchanged, so it may hold only letters, digits and
// underscores, and each rule needs its own.
INSTANTIATE_TEST_SUITE_P(Rules, SkeletonTimingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.rule); });

// Drives an AnimationState by itself with steps of any length, where the cases above are tied to
// whole frames.
class SkeletonTimingDirectTest : public testing_support::SkeletonFixture<> {};

// A frame far longer than the clips (a hitch) must not lose time: each takeover hands on exactly
// what the frame had left.
TEST_F(SkeletonTimingDirectTest, AChainKeepsExactTimeThroughOneLongFrame) {
  AnimationState state(demo);
  std::vector<std::string> completed;
  // Elements of a braced list are evaluated from left to right, so win1 is set before the other
  // two are queued behind it.
  for (auto entry : {state.SetAnimation(0, "win1", false), state.AddAnimation(0, "lose1", false, 0),
                     state.AddAnimation(0, "lose1_loop", true, 0)})
    entry->Complete.Subscribe([&](TrackEntry* e) { completed.push_back(e->animation().name); });

  state.Update(2.0);

  // win1 ends at 0.5 s and lose1 at 0.75 s, which leaves 1.25 s for the loop, enough for two full
  // cycles. Its track time is expected to be the whole 1.25 s, so it keeps counting and does not
  // start again with each cycle.
  EXPECT_EQ(completed, (std::vector<std::string>{"win1", "lose1", "lose1_loop", "lose1_loop"}));
  ASSERT_EQ(state.GetCurrent(0)->animation().name, "lose1_loop");
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 1.25, 1e-9) << "2 s less win1's 0.5 and lose1's 0.25";
}

TEST_F(SkeletonTimingDirectTest, AnEntryQueuedFromAHandlerCarriesTheLeftoverOfThatFrame) {
  AnimationState state(demo);
  // Filled in by the handler, so it stays null until win1 completes.
  std::shared_ptr<TrackEntry> outro;
  int outroCompletions = 0;
  state.SetAnimation(0, "win1", false)->Complete.Subscribe([&](TrackEntry*) {
    outro = state.AddAnimation(0, "outro", false, 0);
    outro->Complete.Subscribe([&](TrackEntry*) { ++outroCompletions; });
  });

  state.Update(0.3);
  EXPECT_EQ(outro, nullptr);
  state.Update(0.3);  // win1 ends 0.2 s into this frame... and 0.1 s of it is left over
  ASSERT_NE(outro, nullptr);
  EXPECT_EQ(state.GetCurrent(0), outro) << "it takes over within the same update";
  EXPECT_NEAR(outro->trackTime(), 0.1, 1e-9);
  // Brings outro to 0.9 s of its 1 s, so nothing may fire yet. The next 0.1 s lands on the end
  // itself, and reaching the end has to be enough without passing it.
  state.Update(0.8);
  EXPECT_EQ(outroCompletions, 0);
  state.Update(0.1);
  EXPECT_EQ(outroCompletions, 1) << "outro's 1 s is reached exactly 1 s after win1 ended";
}

TEST_F(SkeletonTimingDirectTest, AnUnknownAnimationLeavesTheTrackAsItWas) {
  AnimationState state(demo);
  auto intro = state.SetAnimation(0, "intro", true);
  auto idle = state.AddAnimation(0, "idle", true, 0);
  log.clear();

  // A successful SetAnimation drops the queue, so a refused one has to be turned away before it
  // touches the track. The checks below cover both the current entry and the one queued behind it.
  EXPECT_EQ(state.SetAnimation(0, "win9", false), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "lose9", false, 0), nullptr);

  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("\"demo\""), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("\"win9\""), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("\"lose9\""), std::string::npos) << log[1];
  EXPECT_EQ(levels[0], LogLevel::Error);
  EXPECT_EQ(state.GetCurrent(0), intro);
  EXPECT_EQ(intro->next(), idle.get());
  EXPECT_EQ(idle->next(), nullptr);
  int completions = 0;
  intro->Complete.Subscribe([&](TrackEntry*) { ++completions; });
  // 0.5 s is the whole of intro. Idle takes over 0.1 s before that, but intro still completes
  // while it fades out.
  state.Update(0.5);
  EXPECT_EQ(completions, 1) << "the current entry goes on as before";
}

}  // namespace
