#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

class StateSnapshot;

// What the player is given to hear, for scripts (a headless run has no sound device):
//   sound NAME [TIMES]   the effect NAME (Tap, Appear, Right, Wrong, Complete, Popup, Tick,
//                        Locked) has been heard since the start, TIMES times when given
// and in the state snapshot "sounds": {NAME: times heard, ...} and "music": "playing" (and
// heard), "muted" or "stopped". A muted effect is not heard.
class SoundScriptWords {
 public:
  static void Register(ScriptVocabulary& vocabulary);
  static void ListIn(StateSnapshot& snapshot);
};

}  // namespace game
