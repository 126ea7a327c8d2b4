#include "game/check/FramingCheck.h"

#include "engine/app/Application.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/app/Player.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/check/BreakRanges.h"
#include "game/check/FramingReport.h"
#include "game/check/FramingRules.h"
#include "game/check/PacingRules.h"
#include "game/check/PathPlan.h"
#include "game/check/PathPlayer.h"
#include "game/data/AppData.h"
#include "game/data/GamePreference.h"
#include "game/data/LevelData.h"
#include "game/scenes/LoadingScene.h"
#include "sdk/standin/SdkSettings.h"
#include "sdk/standin/StandIns.h"

namespace game {

namespace {

// A player who reaches a later level has finished the first and wears the dress picked there.
constexpr const char* kSavedDress = "vay2";

// " rule 1 frames 2012-2180 (focus past ... at frame 2012: idle2 0.02 s in, camera at 31.20, 3.40)"
std::string RangeText(const BreakRanges::Range& range) {
  // The frame numbers span the range, but the measurement and the story's position are those of
  // its worst frame.
  const FrameContext& at = range.worstAt;
  return " rule " + std::to_string(range.worst.rule) + " frames " + std::to_string(range.firstFrame) + "-" +
         std::to_string(range.lastFrame) + " (" + range.worst.Describe() + " at frame " + std::to_string(at.frame) +
         ": " + at.Describe() + ")";
}

}  // namespace

int FramingCheck::Run(const std::vector<int>& levels, const Report& report) {
  int problems = 0;
  for (const int level : levels) {
    std::string error;
    const auto record = engine::Resources::TryLoad<LevelData>("GameData/LevelData/Level" + std::to_string(level), error);
    if (!record) continue;  // the record check says why
    // One report for the whole level, so that findings alike on several paths and shapes merge
    // before they are counted.
    FramingReport findings;
    for (const PathPlan& plan : PathPlan::ForLevel(level, record->numberOfSituation))
      for (const Shape& shape : kShapes) CheckPath(level, plan, shape, findings);
    problems += findings.Flush(level, report);
  }
  // Leaves the engine reset and the screen at the reference shape for whatever runs next in the
  // process.
  engine::Engine::Instance().Reset();
  engine::Screen::width = kShapes[0].width;
  engine::Screen::height = kShapes[0].height;
  return problems;
}

void FramingCheck::CheckPath(int level, const PathPlan& plan, const Shape& shape, FramingReport& findings) {
  // Comes before the sink is added, so errors logged by the reset itself are not counted against
  // this path.
  StartFresh(level, shape);
  BreakRanges ranges;
  std::vector<std::string> errors;
  const int sink = engine::Debug::AddSink([&errors](engine::LogLevel logLevel, double, const std::string& text) {
    if (logLevel == engine::LogLevel::Error) errors.push_back(text);
  });
  PacingRules pacing;
  // The callback passed to the player's constructor reads that same player's events, so it goes
  // through this pointer, which is set before Play runs.
  const PathPlayer* playing = nullptr;
  PathPlayer player(
      plan, [&ranges] { ranges.Add(FrameContext::Now(), FramingRules::Breaks(FrameMeasure::Now())); },
      [&] {
        // The first event of a path is its first Play.
        if (plan.paced && !playing->events().empty()) pacing.Frame(FrameContext::Now(), FrameMeasure::Now());
      });
  playing = &player;
  const bool taken = player.Play();
  // The sink writes to a local vector, so it has to go before this function returns.
  engine::Debug::RemoveSink(sink);
  // The tail holds frames and measurements, so two shapes share a line only when their printed
  // text is identical.
  for (const BreakRanges::Range& range : ranges.ranges())
    findings.Add("situation " + std::to_string(range.situation), plan.name, shape.name, RangeText(range));
  if (plan.paced)
    for (const PacingRules::Finding& finding : pacing.Findings(player.events()))
      findings.Add("situation " + std::to_string(finding.situation), plan.name, shape.name, finding.tail);
  // Breaks gathered before the path stopped are still reported above.
  if (!taken) findings.Add("", plan.name, shape.name, ": the path could not be taken: " + player.why());
  for (const std::string& error : errors) findings.Add("", plan.name, shape.name, ": the game logged an error: " + error);
}

void FramingCheck::StartFresh(int level, const Shape& shape) {
  engine::Engine::Instance().Reset();
  engine::Time::Reset();
  engine::Application::Reset();
  engine::Application::isPlaying = true;
  engine::Application::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::Player::framesHeld = false;
  // Work still queued by the previous path would otherwise run during this one.
  engine::MainThreadQueue::Clear();
  engine::EventSystem::Instance().Reset();
  engine::TweenManager::Instance().KillAll();
  sdk::StandIns::Reset();
  std::string error;
  sdk::SdkSettings::Current().Apply({{"fill", "0"}, {"latency", "0"}, {"rewarded.fill", "1"}, {"rewarded.length", "0"}},
                                    error);
  AppData::Reset();
  // The level and dress are written after this, so they belong to the new run.
  engine::PlayerPrefs::Close();
  GamePreference::SetCurrentLevel(level);
  if (level > 1) GamePreference::SetSkinFemale(kSavedDress);
  engine::Screen::width = shape.width;
  engine::Screen::height = shape.height;
  // Comes last, once the level, dress and screen size that the scene starts with are in place.
  engine::SceneManager::LoadScene(LoadingScene::kName);
}

}  // namespace game
