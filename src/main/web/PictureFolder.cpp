#include "main/PictureFolder.h"

namespace game {

// The page's data folder is read whole into the page's memory before the game starts and
// written back to IndexedDB with the next save, so its pictures are kept to what a few levels
// draw on a phone's screen.
uintmax_t PictureFolder::BoundBytes() { return 16ull * 1024 * 1024; }

}  // namespace game
