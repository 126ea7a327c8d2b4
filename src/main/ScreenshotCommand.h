#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

// `screenshot FILE`: draws the game as it stands now and writes it as a PNG. The run's
// --screenshot option goes through the same command at the end of the run.
class ScreenshotCommand {
 public:
  static void Register(ScriptVocabulary& vocabulary);
};

}  // namespace game
