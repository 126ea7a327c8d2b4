#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "main/LogFile.h"

namespace game {

// Where a run's log lines go: `<data dir>/log.txt` (capped; the previous file is kept as
// log-prev.txt), or standard error when the folder takes no file; and standard output too when
// headless.
class ProgramLog {
 public:
  // `error` says why, when the log file cannot be written.
  static std::unique_ptr<ProgramLog> Open(const std::filesystem::path& dataDir, bool toStandardOutput, std::string& error);
  ~ProgramLog();
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

 private:
  ProgramLog(std::unique_ptr<LogFile> file, bool toStandardOutput);

  std::unique_ptr<LogFile> file_;  // null: the lines go to standard error
  int sink_;
};

}  // namespace game
