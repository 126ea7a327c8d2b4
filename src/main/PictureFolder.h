#pragma once

#include <cstdint>
#include <filesystem>

namespace game {

// Where a run keeps the pictures it rasterises for the next run (engine::PictureCache), and how
// much they may take.
class PictureFolder {
 public:
  // The data folder's cache/.
  static std::filesystem::path In(const std::filesystem::path& dataDir) { return dataDir / "cache"; }
  static uintmax_t BoundBytes();
};

}  // namespace game
