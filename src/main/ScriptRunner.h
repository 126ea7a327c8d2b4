#pragma once

#include "main/RunResult.h"
#include "main/Script.h"
#include "main/ScriptSession.h"

namespace game {

// Runs a parsed script a frame at a time. Each call of Frame runs the lines in order up to one
// that waits for a frame (a `wait`, a `tap`), plays that one frame and returns; the next call
// goes on with that line. So the same script plays alike under a native loop and under the
// browser's frames, which the program cannot hold up.
class ScriptRunner {
 public:
  // From here on the run's log tracks what the script's `log` conditions look for.
  ScriptRunner(const Script& script, ScriptSession& session);

  // False, playing no frame, once the script has ended, a line has failed or the run has ended
  // (a quit); the result then says how.
  bool Frame();
  const RunResult& result() const { return result_; }

 private:
  // The current line, or the rest of it after the frame it waited for.
  StepResult RunLine();
  bool Fail(const std::string& why);

  const Script& script_;
  ScriptSession& session_;
  size_t line_ = 0;  // the index of the current line
  Step rest_;        // what the current line does after the frame it waits for
  RunResult result_;
};

}  // namespace game
