/*
 * Hooks a sink into engine::Debug that formats each log line and writes it to the log file, or to
 * standard error without one, and on request to standard output as well. The sink lives exactly as
 * long as the object.
 */
#include "main/ProgramLog.h"

#include <cstdio>

#include "engine/core/Debug.h"

namespace game {

std::unique_ptr<ProgramLog> ProgramLog::Open(const std::filesystem::path& dataDir, bool toStandardOutput, std::string& error) {
  auto file = LogFile::Open(dataDir / "log.txt", dataDir / "log-prev.txt", LogFile::kCapBytes, error);
  // A missing file still gives a working log: `error` only tells the caller why.
  return std::unique_ptr<ProgramLog>(new ProgramLog(std::move(file), toStandardOutput));
}

ProgramLog::ProgramLog(std::unique_ptr<LogFile> file, bool toStandardOutput) : file_(std::move(file)) {
  sink_ = engine::Debug::AddSink([this, toStandardOutput](engine::LogLevel level, double time, const std::string& text) {
    const std::string line = engine::Debug::Format(level, time, text) + "\n";
    if (file_) {
      file_->Write(line);
    } else {
      std::fputs(line.c_str(), stderr);
      std::fflush(stderr);
    }
    if (toStandardOutput) {
      std::fputs(line.c_str(), stdout);
      std::fflush(stdout);
    }
  });
}

// The sink holds `this`, so it must go before the members do.
ProgramLog::~ProgramLog() { engine::Debug::RemoveSink(sink_); }

}  // namespace game
