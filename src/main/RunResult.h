#pragma once

#include <string>

namespace game {

// How a run went, as a value: natively it becomes the exit status and the line on standard
// error, in the browser the page shows it to whoever drives the run.
struct RunResult {
  bool done = false;    // the run has ended
  bool ok = true;       // nothing failed (a script line, a setting, a file to write at the end)
  int line = 0;         // the script line that failed, 0 for none
  std::string message;  // the failure: "script line 7: expect log nothing-like-this: no such line"
};

}  // namespace game
