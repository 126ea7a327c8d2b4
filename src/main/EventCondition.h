#pragma once

#include "main/ScriptArgs.h"
#include "main/ScriptStep.h"

namespace game {

// The script condition `event NAME [KEY=VALUE...]`: the run has written an event of that name
// to analytics.jsonl, with each KEY among its parameters at VALUE: `level=1` (a number by its
// value, so 27 is 27.0), `placement=win` (a text without its quotes). Events earlier runs wrote
// in the same data folder do not count.
class EventCondition {
 public:
  static Parsed<Condition> Parse(const ScriptArgs& args);
};

}  // namespace game
