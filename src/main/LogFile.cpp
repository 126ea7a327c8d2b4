/*
 * Appends log lines to a file while counting the bytes handed over, and changes files when a line
 * would pass the limit. Open moves an earlier file aside and starts the path empty. Write either
 * gets a fresh file from Rotate or appends to the current one. When Rotate returns true it has
 * already written the line, so Write must not write it again.
 */
#include "main/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace game {

namespace {

bool WriteLine(std::FILE* file, const std::string& line) { return std::fputs(line.c_str(), file) >= 0 && std::fflush(file) == 0; }

}  // namespace

std::unique_ptr<LogFile> LogFile::Open(std::filesystem::path path, std::filesystem::path previous, std::uintmax_t cap,
                                       std::string& error) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) std::filesystem::rename(path, previous, ignored);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(std::move(path), std::move(previous), cap, file));
}

LogFile::LogFile(std::filesystem::path path, std::filesystem::path previous, std::uintmax_t cap, std::FILE* file)
    : path_(std::move(path)), previous_(std::move(previous)), cap_(cap), file_(file), limit_(cap) {}

LogFile::~LogFile() { std::fclose(file_); }

void LogFile::Write(const std::string& line) {
  if (size_ + line.size() > limit_ && Rotate(line)) return;
  WriteLine(file_, line);
  size_ += line.size();
}

bool LogFile::Rotate(const std::string& line) {
  const std::filesystem::path next = path_.string() + ".next";
  std::FILE* fresh = std::fopen(next.c_str(), "w");
  const bool took = fresh && WriteLine(fresh, line);
  std::error_code failure;
  if (took) std::filesystem::rename(path_, previous_, failure);
  if (!took || failure) {
    if (fresh) std::fclose(fresh);
    std::filesystem::remove(next, failure);
    // With a cap of 4 MiB the next attempt waits for another 256 KiB of lines, so a failing disk
    // is not asked for a second file on every write.
    limit_ = size_ + cap_ / 16;
    return false;
  }
  std::filesystem::rename(next, path_, failure);
  // The old handle stays open until here because the failure branch goes on writing to it.
  std::fclose(file_);
  file_ = fresh;
  size_ = line.size();
  limit_ = cap_;
  return true;
}

}  // namespace game
