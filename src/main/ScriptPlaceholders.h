#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

// Words that belong to modules this build does not have yet (the UI's tap, drop, tappable
// and text; the advert SDK's close-ad). They parse, so scripts written ahead stay
// valid, and fail when run with a line saying what is missing. The module that provides a word
// registers it again, which replaces the placeholder.
class ScriptPlaceholders {
 public:
  static void Register(ScriptVocabulary& vocabulary);
};

}  // namespace game
