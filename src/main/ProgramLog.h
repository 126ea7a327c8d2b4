#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace game {

// Where a run's log lines go: always `<data dir>/log.txt` (the previous run's is kept as
// log-prev.txt), and standard output too when headless.
class ProgramLog {
 public:
  ~ProgramLog();
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

  // Null with `error` set when the log file cannot be written.
  static std::unique_ptr<ProgramLog> Open(const std::filesystem::path& dataDir, bool toStandardOutput, std::string& error);

 private:
  ProgramLog(std::FILE* file, bool toStandardOutput);

  std::FILE* file_;
  int sink_;
};

}  // namespace game
