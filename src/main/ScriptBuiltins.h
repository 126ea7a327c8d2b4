#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

// The commands and conditions every run knows: waiting, expectations, pause and resume, the
// network, the SDK stand-in settings, the UTC clock, saved preferences, snapshots and quitting.
class ScriptBuiltins {
 public:
  static void Register(ScriptVocabulary& vocabulary);
};

}  // namespace game
