#include "main/ScriptRunner.h"

#include <utility>

#include "engine/render/Graphics.h"
#include "main/FrameLoop.h"
#include "main/LogHistory.h"

namespace game {

ScriptRunner::ScriptRunner(const Script& script, ScriptSession& session) : script_(script), session_(session) {
  session_.log.Track(script_.logTexts());
}

bool ScriptRunner::Frame() {
  // Frames held while a loaded scene gets its pictures still show the scene before it: the
  // script, like a player, meets the new scene once it is on screen.
  if (engine::Graphics::HoldsFirstFrame() && !result_.done && !session_.frames.ended()) {
    session_.frames.Step();
    return true;
  }
  while (!result_.done && line_ < script_.lines().size()) {
    StepResult step = RunLine();
    if (step.kind == StepResult::Kind::Failed) return Fail(step.why);
    if (step.kind == StepResult::Kind::EndRun || session_.frames.ended()) break;
    if (step.kind == StepResult::Kind::AfterFrame) {
      rest_ = std::move(step.then);
      session_.frames.Step();
      return true;
    }
    ++line_;
  }
  result_.done = true;
  return false;
}

StepResult ScriptRunner::RunLine() {
  if (!rest_) return script_.lines()[line_].step(session_);
  const Step rest = std::exchange(rest_, nullptr);
  return rest(session_);
}

bool ScriptRunner::Fail(const std::string& why) {
  const Script::Line& line = script_.lines()[line_];
  result_ = {true, false, line.number, "script line " + std::to_string(line.number) + ": " + line.source + ": " + why};
  return false;
}

}  // namespace game
