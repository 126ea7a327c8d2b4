#include "FuzzHarness.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
constexpr std::string_view kLinkedFolders[] = {"Sprites", "Skeletons", "GameData/ItemData"};
constexpr std::string_view kScratchPrefix = "storypick-fuzz-";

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

// A target that crashes leaves its scratch folder behind (libFuzzer ends it without exit
// handlers); the next one clears those of processes that are gone.
void RemoveStaleScratchRoots(const fs::path& parent) {
  std::error_code failure;
  for (const auto& entry : fs::directory_iterator(parent, failure)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kScratchPrefix)) continue;
    const long pid = std::strtol(name.c_str() + kScratchPrefix.size(), nullptr, 10);
    if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), failure);
  }
}

fs::path MakeScratchRoot() {
  const fs::path parent = ScratchParent();
  RemoveStaleScratchRoots(parent);
  const fs::path root = parent / (std::string(kScratchPrefix) + std::to_string(getpid()));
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
  for (std::string_view folder : kLinkedFolders)
    if (relativePath.starts_with(std::string(folder) + "/")) {
      std::fprintf(stderr, "fuzz: %s would be written into the shipped %s\n", relativePath.c_str(),
                   std::string(folder).c_str());
      std::abort();
    }
  const fs::path file = ScratchRoot() / relativePath;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return file;
}

}  // namespace fuzz
