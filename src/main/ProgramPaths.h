#pragma once

#include <filesystem>

namespace game {

// Where a run keeps its saved data and finds its assets when the command line does not say.
class ProgramPaths {
 public:
  // $XDG_DATA_HOME/storypick, else ~/.local/share/storypick, else ./storypick-data.
  static std::filesystem::path DefaultDataDir();
  // `assets` beside the program (the build links it there), else the source tree's assets.
  static std::filesystem::path DefaultAssetRoot();
};

}  // namespace game
