#include "main/PictureFolder.h"

namespace game {

// The page's data folder is read whole into memory before the game starts and written back to
// IndexedDB after every save: cached pictures there would cost memory and start-up time, and
// slow every save, for less than drawing them again.
std::filesystem::path PictureFolder::In(const std::filesystem::path&) { return {}; }

}  // namespace game
