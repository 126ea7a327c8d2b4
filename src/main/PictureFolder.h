#pragma once

#include <filesystem>

namespace game {

// Where a run keeps the pictures it rasterises for the next run (engine::PictureCache).
class PictureFolder {
 public:
  // The data folder's cache/; empty where none is kept.
  static std::filesystem::path In(const std::filesystem::path& dataDir);
};

}  // namespace game
