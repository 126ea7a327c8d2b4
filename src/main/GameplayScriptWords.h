#pragma once

#include "main/ScriptVocabulary.h"

namespace game {

class StateSnapshot;

// The Gameplay scene's share of scripted runs: the item buttons, named after their records,
// are listed among the snapshot's active objects (the level and situation conditions read the
// level manager through the snapshot's level source), and the snapshot tells where the story
// falls on the screen:
//   "cast": [{"name": "girl", "rect": [x, y, w, h]}, ...], "focus": [x, y, w, h],
//   "hud": {"topBar": [x, y, w, h], "settings": ..., "itemShelf": ..., "banner": ...}
// in whole screen pixels from the top-left corner (see StageView). The condition
//   framed          the cast and the focus are inside the frame, clear of the HUD, and neither
//                   character hides more than 15% of the other (the content check's rules, on
//                   the rects the snapshot reports)
// says whether the frame as it stands tells its story.
class GameplayScriptWords {
 public:
  static void Register(ScriptVocabulary& vocabulary);
  static void ListIn(StateSnapshot& snapshot);
};

}  // namespace game
