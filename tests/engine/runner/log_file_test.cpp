/*
 * Checks how a capped log rolls over, in a fresh temporary folder with lines of a fixed length, so
 * that file contents can be worked out from line numbers. Opening turns the log already there into
 * the previous one. From then on a line that would pass the cap starts a new file, and the full
 * one replaces the previous one. The second test makes the new file fail and checks that no line
 * is lost and that a later write tries again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "main/LogFile.h"

using game::LogFile;

namespace {

// At most a few KB: a log that ended up on an endless device reads as its first bytes.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text(4096, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short file is cut to the bytes really read; a file that can't be opened gives an empty
  // string.
  text.resize(static_cast<std::size_t>(stream.gcount()));
  return text;
}

// "line 07 .......\n": 20 bytes each.
std::string Line(int number) {
  std::string text = "line " + std::string(number < 10 ? "0" : "") + std::to_string(number) + " ";
  return text + std::string(19 - text.size(), '.') + "\n";
}

std::string Lines(int from, int to) {
  std::string text;
  for (int number = from; number <= to; ++number) text += Line(number);
  return text;
}

class LogFileTest : public ::testing::Test {
 protected:
  static constexpr std::uintmax_t kCap = 100;  // five lines

  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/storypick-log-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "log.txt") << "the last run\n";
    std::string error;
    file_ = LogFile::Open(dir_ / "log.txt", dir_ / "log-prev.txt", kCap, error);
    ASSERT_TRUE(file_) << error;
  }
  void TearDown() override {
    file_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Write(int from, int to) {
    for (int number = from; number <= to; ++number) file_->Write(Line(number));
  }
  int Files() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()));
  }

  std::filesystem::path dir_;
  std::unique_ptr<LogFile> file_;
};

TEST_F(LogFileTest, PastTheCapTheFileBecomesThePreviousOneAndANewOneStarts) {
  EXPECT_EQ(Contents(dir_ / "log-prev.txt"), "the last run\n");
  // Five lines are exactly 100 bytes, which the cap still allows; a sixth would make 120.
  Write(1, 5);
  EXPECT_EQ(Contents(dir_ / "log.txt"), Lines(1, 5)) << "up to the cap in one file";
  Write(6, 6);
  EXPECT_EQ(Contents(dir_ / "log-prev.txt"), Lines(1, 5));
  EXPECT_EQ(Contents(dir_ / "log.txt"), Lines(6, 6));
  Write(7, 23);
  EXPECT_EQ(Contents(dir_ / "log-prev.txt"), Lines(16, 20)) << "one previous file only";
  EXPECT_EQ(Contents(dir_ / "log.txt"), Lines(21, 23));
  EXPECT_EQ(Files(), 2);
}

TEST_F(LogFileTest, OnAFullDiskTheCurrentFileStaysAsItIsUntilANewOneTakesALine) {
  Write(1, 5);
  // The new file lands on a device that is always full.
  std::filesystem::create_symlink("/dev/full", dir_ / "log.txt.next");
  Write(6, 6);
  EXPECT_EQ(Contents(dir_ / "log.txt"), Lines(1, 6)) << "the current file keeps its lines and takes the next";
  EXPECT_EQ(Contents(dir_ / "log-prev.txt"), "the last run\n");
  EXPECT_EQ(Files(), 2) << "the failed new file is gone";
  // The next try comes a sixteenth of the cap (6 bytes) later: at the next line.
  Write(7, 7);
  EXPECT_EQ(Contents(dir_ / "log-prev.txt"), Lines(1, 6));
  EXPECT_EQ(Contents(dir_ / "log.txt"), Lines(7, 7));
}

}  // namespace
