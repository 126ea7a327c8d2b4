/*
 * Feeds a layer a made-up history of how many leading draw steps stayed unchanged from frame to
 * frame, then checks how many steps it holds and how often it was made. The same small frame is
 * followed each time, so the counts alone stand for change. A last test fills the kept pixels with
 * known numbers to see which of them are put back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SettledLayer.h"

using namespace engine;

namespace {

constexpr int kSide = 4;

DrawList Frame(int width = kSide, bool clears = true) {
  DrawList list;
  list.Restart(width, kSide);
  // The clear, when there is one, is the first step, so an unchanged count of 1 covers it alone.
  if (clears) list.AddClear(Color::Black());
  for (int i = 0; i < 5; ++i) {
    Mesh mesh;
    mesh.AddQuad(0, 0, 1, 1, Color::White());
    list.AddMesh(mesh, nullptr);
  }
  return list;
}

struct Followed {
  size_t steps = 0;  // what the layer holds at the end
  int made = 0;      // how many times it was made
};

// Follows frames that share `unchanged[i]` first steps with the frame before, making the layer
// whenever it asks to be made, as the renderer does.
Followed Follow(const std::vector<size_t>& unchanged, const DrawList& frame = Frame()) {
  SettledLayer layer;
  std::vector<uint32_t> pixels(static_cast<size_t>(frame.width()) * kSide);
  const TargetPixels target{pixels.data(), frame.width() * 4, true, {0, 0, frame.width(), kSide}};
  Followed followed;
  for (const size_t count : unchanged) {
    // The layer must see the frame before it is asked; a zero from ToMake means there is nothing
    // to make this time.
    layer.Follow(frame, count);
    if (const size_t steps = layer.ToMake()) {
      layer.Keep(target, steps);
      ++followed.made;
    }
  }
  followed.steps = layer.steps();
  return followed;
}

// The count comes first and the number of frames second, the reverse of the vector constructor's
// order.
std::vector<size_t> Repeated(size_t count, size_t frames) { return std::vector<size_t>(frames, count); }

std::vector<size_t> Then(std::vector<size_t> first, const std::vector<size_t>& next) {
  first.insert(first.end(), next.begin(), next.end());
  return first;
}

TEST(SettledLayer, HoldsTheStepsThatStayedTheSameLongEnough) {
  constexpr size_t kSettle = SettledLayer::kSettleFrames;
  struct Case {
    const char* what;
    std::vector<size_t> unchanged;
    Followed want;
  };
  // A step below the top that changes every third frame.
  std::vector<size_t> blinking;
  // Gives 2, 4, 4, 2, 4, 4 and so on: the first two steps never change, while the higher count
  // never lasts more than two frames.
  for (size_t i = 0; i < 3 * kSettle; ++i) blinking.push_back(i % 3 == 0 ? 2 : 4);
  const std::vector<Case> cases = {
      {"not settled for long enough", Repeated(4, kSettle - 1), {0, 0}},
      {"settled", Repeated(4, kSettle), {4, 1}},
      {"only the clear stays", Repeated(1, 2 * kSettle), {0, 0}},
      {"a pan lets it go, and it comes back once the camera rests",
       Then(Then(Repeated(4, kSettle), Repeated(1, 10)), Repeated(4, kSettle)), {4, 2}},
      {"a step below it changes: made again of those under that step at once",
       Then(Repeated(4, kSettle), Repeated(2, 5)), {2, 2}},
      {"more steps settle: made again of them", Then(Repeated(2, kSettle), Repeated(5, kSettle)), {5, 2}},
      {"a blinking step stays above it, and it is made once", blinking, {2, 1}},
  };
  for (const Case& c : cases) {
    const Followed got = Follow(c.unchanged);
    EXPECT_EQ(got.steps, c.want.steps) << c.what;
    EXPECT_EQ(got.made, c.want.made) << c.what;
  }
}

TEST(SettledLayer, IsNotMadeOfFramesThatDrawOverWhatWasThere) {
  // Twice the settling time at a count that is made when the frame clears, so the absent clear is
  // what decides.
  EXPECT_EQ(Follow(Repeated(4, 2 * SettledLayer::kSettleFrames), Frame(kSide, false)).made, 0);
}

TEST(SettledLayer, PutsBackOnlyTheBoxWithinTheTarget) {
  SettledLayer layer;
  const DrawList frame = Frame();
  std::vector<uint32_t> kept(kSide * kSide), target(kSide * kSide, 0);
  // Numbering from 1 keeps each kept pixel apart from the target's zeros.
  for (size_t i = 0; i < kept.size(); ++i) kept[i] = static_cast<uint32_t>(i + 1);
  for (size_t i = 0; i < SettledLayer::kSettleFrames; ++i) layer.Follow(frame, 3);
  ASSERT_EQ(layer.ToMake(), 3u);
  layer.Keep({kept.data(), kSide * 4, true, {0, 0, kSide, kSide}}, 3);
  // The box runs from column 2, row 1 up to but not including column 9, row 3. Columns stop at the
  // target's width of 4, leaving columns 2 and 3 of rows 1 and 2: 1 * 4 + 2 + 1 = 7, then 8, 11
  // and 12.
  layer.PutBack({target.data(), kSide * 4, true, {0, 0, kSide, kSide}}, {2, 1, 9, 3});
  const std::vector<uint32_t> want = {0, 0, 0, 0, 0, 0, 7, 8, 0, 0, 11, 12, 0, 0, 0, 0};
  EXPECT_EQ(target, want);
}

}  // namespace
