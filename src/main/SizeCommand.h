#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

// `size WxH`: the headless frame takes that size from the next frame on, as --size gives it
// at the start, so that one run can see the same moment on several screen shapes. The layout
// and the camera's fit follow the new size; a windowed run refuses it (the window is the
// player's).
class SizeCommand {
 public:
  static void Register(ScriptVocabulary& vocabulary);
};

}  // namespace game
