#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace game {

// A log file capped in size, so that a long run cannot fill the disk. Past the cap the file
// becomes the previous one (in place of the one before) and a new file starts. The new file
// takes its first line before any name changes: on a full disk the current file stays as it is,
// and the next try comes a sixteenth of the cap later, rather than an empty file taking its place.
class LogFile {
 public:
  static constexpr std::uintmax_t kCapBytes = 4 << 20;

  // Starts `path` afresh, the file already there kept as `previous`. Null with `error` when it
  // cannot be written.
  static std::unique_ptr<LogFile> Open(std::filesystem::path path, std::filesystem::path previous, std::uintmax_t cap,
                                       std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Flushed line by line: a run that dies still leaves every line it wrote.
  void Write(const std::string& line);

 private:
  LogFile(std::filesystem::path path, std::filesystem::path previous, std::uintmax_t cap, std::FILE* file);
  bool Rotate(const std::string& line);

  std::filesystem::path path_;
  std::filesystem::path previous_;
  std::uintmax_t cap_;
  std::FILE* file_;
  std::uintmax_t size_ = 0;  // bytes given to the current file, whether the disk took them or not
  std::uintmax_t limit_;     // a line past this size starts a new file
};

}  // namespace game
