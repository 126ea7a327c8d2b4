#include "main/PictureFolder.h"

namespace game {

std::filesystem::path PictureFolder::In(const std::filesystem::path& dataDir) { return dataDir / "cache"; }

}  // namespace game
