#include "FuzzHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "game/scenes/GameScenes.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// Shipped folders an input may name assets from; the targets only ever read them.
constexpr std::string_view kLinkedFolders[] = {"Sprites", "Skeletons", "Audio", "GameData/ItemData"};

fs::path& ScratchRoot() {
  static fs::path root;
  return root;
}

void RemoveScratchRoot() {
  std::error_code ignored;
  fs::remove_all(ScratchRoot(), ignored);
}

// The input file is rewritten on every run: in memory where the machine has a memory file
// system, since a disk file system flushes a truncated file as it is closed.
fs::path ScratchParent() {
  std::error_code failure;
  const fs::path memory = "/dev/shm";
  if (fs::is_directory(memory, failure) && access(memory.c_str(), W_OK) == 0) return memory;
  return fs::temp_directory_path();
}

fs::path MakeScratchRoot() {
  const fs::path root = ScratchParent() / ("storypick-fuzz-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (std::string_view folder : kLinkedFolders) {
    const fs::path link = root / folder;
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(fs::path(STORYPICK_SOURCE_ASSETS) / folder, link);
  }
  return root;
}

}  // namespace

void FuzzHarness::Start() {
  engine::Debug::ClearSinks();
  game::RegisterTemplates();
  ScratchRoot() = MakeScratchRoot();
  std::atexit(RemoveScratchRoot);
  engine::Resources::SetRoot(ScratchRoot());
}

const fs::path& FuzzHarness::Root() { return ScratchRoot(); }

fs::path FuzzHarness::WriteAsset(const std::string& relativePath, const uint8_t* data, size_t size) {
  const fs::path file = ScratchRoot() / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return file;
}

}  // namespace fuzz
