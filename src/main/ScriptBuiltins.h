#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

// The commands and conditions every run knows: waiting, expectations, pause and resume, the
// network, the SDK stand-in settings, the UTC clock, saved preferences, snapshots and quitting.
class ScriptBuiltins {
 public:
  static void Register(ScriptVocabulary& vocabulary);
  // `wait SECONDS` and `quit`, for runs without a script of their own.
  static Step Wait(double seconds);
  static Step Quit();
};

}  // namespace game
