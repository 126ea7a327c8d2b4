#pragma once

#include <string>

#include "main/Options.h"
#include "main/ScriptVocabulary.h"

namespace game {

// Connects the SDK stand-ins to a run: their settings (assets/config/sdk.json, then --ads,
// then the script's `ads` lines), the data folder that analytics writes to, the script's
// `close-ad` and its condition `event`.
class StandInSetup {
 public:
  // False with `error` set when a setting is not one the stand-ins know or has a bad value.
  static bool Start(const Options& options, std::string& error);
  // `ads SPEC` (replacing the built-in word, so that it reaches the stand-ins), `close-ad` and
  // `event NAME [KEY=VALUE...]`.
  static void RegisterScriptWords(ScriptVocabulary& vocabulary);
};

}  // namespace game
