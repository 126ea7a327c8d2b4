#include "main/ProgramLog.h"

#include <cstring>
#include <memory>
#include <system_error>

#include "engine/core/Debug.h"

namespace game {

std::unique_ptr<ProgramLog> ProgramLog::Open(const std::filesystem::path& dataDir, bool toStandardOutput, std::string& error) {
  const auto path = dataDir / "log.txt";
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) std::filesystem::rename(path, dataDir / "log-prev.txt", ignored);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<ProgramLog>(new ProgramLog(file, toStandardOutput));
}

ProgramLog::ProgramLog(std::FILE* file, bool toStandardOutput) : file_(file) {
  sink_ = engine::Debug::AddSink([this, toStandardOutput](engine::LogLevel level, double time, const std::string& text) {
    const std::string line = engine::Debug::Format(level, time, text) + "\n";
    // Flushed line by line: a run that dies still leaves every line it wrote.
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
    if (toStandardOutput) {
      std::fputs(line.c_str(), stdout);
      std::fflush(stdout);
    }
  });
}

ProgramLog::~ProgramLog() {
  engine::Debug::RemoveSink(sink_);
  std::fclose(file_);
}

}  // namespace game
