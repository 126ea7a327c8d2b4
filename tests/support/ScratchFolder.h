#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace testing_support {

// A folder one test process makes for itself, removed with what it holds when the process ends
// (links in it are removed, never followed). Every test runs in a process of its own, so a
// folder left behind would be one more for each test run.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
