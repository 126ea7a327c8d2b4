#pragma once

#include <string>

#include "main/Script.h"
#include "main/ScriptSession.h"

namespace game {

// Runs a parsed script line by line until it ends, a line fails, or the run ends (a quit).
class ScriptRunner {
 public:
  struct Outcome {
    bool failed = false;
    std::string message;  // "script line 7: expect log nothing-like-this: no such line"
  };

  static Outcome Run(const Script& script, ScriptSession& session);
};

}  // namespace game
