#include "main/ScriptRunner.h"

#include "main/FrameLoop.h"
#include "main/LogHistory.h"

namespace game {

ScriptRunner::Outcome ScriptRunner::Run(const Script& script, ScriptSession& session) {
  session.log.Track(script.logTexts());
  for (const auto& line : script.lines()) {
    const StepResult result = line.step(session);
    if (result.kind == StepResult::Kind::Failed)
      return {true, "script line " + std::to_string(line.number) + ": " + line.source + ": " + result.why};
    if (result.kind == StepResult::Kind::EndRun || session.frames.ended()) break;
  }
  return {};
}

}  // namespace game
