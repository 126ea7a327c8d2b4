#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

class StateSnapshot;

// The script words that go through the UI:
//   tap NAME        press and release at the centre of the active object NAME, as a finger
//                   would, and play the frame that delivers it; fails unless `tappable NAME`
//   drop NAME       let the active object NAME go over the centre of the active drop target,
//                   and play the frame that delivers it
//   tappable NAME   NAME is active, its button is interactable, and a tap at its centre would
//                   reach that button rather than something covering it
//   text NAME VALUE the text label on NAME (or the first below it) reads VALUE
class UiScriptWords {
 public:
  static void Register(ScriptVocabulary& vocabulary);
  // Lists objects with a button or a text label in the state snapshot.
  static void ListIn(StateSnapshot& snapshot);
};

}  // namespace game
