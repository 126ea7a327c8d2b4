/*
 * Builds the answer sequences to be played on a level as plain data, which PathPlayer then carries
 * out. A plan is a row of moves, each right or wrong, with how long to watch first and what to
 * choose on the popup.
 */
#include "game/check/PathPlan.h"

namespace game {

namespace {

using Move = PathPlan::Move;
using Watch = PathPlan::Watch;

constexpr Move kRight{true, Watch::OneCycle};
constexpr int kRainLevel = 8;

std::vector<Move> Rights(int count) { return std::vector<Move>(static_cast<size_t>(count), kRight); }

void Append(std::vector<Move>& moves, const std::vector<Move>& more) { moves.insert(moves.end(), more.begin(), more.end()); }

// Right up to situation n, wrong there, the continue, then right to the end; the first right
// answer after the continue watched as `watch`.
PathPlan Continue(int n, int situations, Watch watch, const char* how) {
  // For n 2 of 3 situations this makes four moves: right at 1, wrong at 2, right at 2 after the
  // continue, right at 3.
  PathPlan plan{"continue " + std::to_string(n) + " " + how, Rights(n - 1)};
  plan.moves.push_back({false, Watch::OneCycle, PathPlan::OnPopup::Continue});
  plan.moves.push_back({true, watch});
  Append(plan.moves, Rights(situations - n));
  return plan;
}

}  // namespace

std::vector<PathPlan> PathPlan::ForLevel(int level, int situations) {
  std::vector<PathPlan> plans;
  // The only plan that sets the paced flag, so the pacing rules judge this path alone.
  plans.push_back({"forward", Rights(situations), true});
  PathPlan replay{"replay", {{false, Watch::OneCycle}}};
  Append(replay.moves, Rights(situations));
  plans.push_back(replay);
  // Starts at 2 because the replay plan already covers a wrong answer in situation 1.
  for (int n = 2; n <= situations; ++n) {
    plans.push_back(Continue(n, situations, Watch::AtOnce, "at once"));
    plans.push_back(Continue(n, situations, Watch::PastFirstCycle, "after idle"));
  }
  // The moves fit exactly three situations: wrong at 3, replay from 1, wrong at 2, continue, then
  // right at 2 and 3.
  if (level == kRainLevel && situations == 3) {
    PathPlan rain{"rain continue", Rights(2)};
    rain.moves.push_back({false, Watch::OneCycle, OnPopup::Replay});
    rain.moves.push_back(kRight);
    rain.moves.push_back({false, Watch::OneCycle, OnPopup::Continue});
    rain.moves.push_back({true, Watch::PastFirstCycle});
    rain.moves.push_back(kRight);
    plans.push_back(rain);
  }
  return plans;
}

}  // namespace game
