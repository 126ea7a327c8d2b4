/*
 * Picks the default folders by trying places in order of preference: environment variables for the
 * data, the program's own folder for the assets, each with a last resort.
 */
#include "main/ProgramPaths.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace {

// A variable set to nothing counts as unset, so the next choice is tried.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ProgramDir() {
  std::error_code failure;
  // On Linux this link names the running program, wherever it was started from.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

std::filesystem::path ProgramPaths::DefaultDataDir() {
  if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "storypick";
  if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "storypick";
  return std::filesystem::current_path() / "storypick-data";
}

std::filesystem::path ProgramPaths::DefaultAssetRoot() {
  const auto beside = ProgramDir() / "assets";
  std::error_code failure;
  if (std::filesystem::is_directory(beside, failure)) return beside;
  return STORYPICK_SOURCE_ASSETS;
}

}  // namespace game
