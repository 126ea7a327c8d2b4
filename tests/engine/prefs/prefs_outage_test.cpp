/*
 * Checks that play goes on when the preferences store cannot be written, and that what was changed
 * meanwhile is saved once it can. The faults are a full disk, a lock held by another connection
 * and a read-only folder. During an outage PlayerPrefs answers from memory, logs a single warning
 * and tries again only at a write made after its back-off has run out, or on Close. The tests
 * therefore move the clock by hand with Time::Advance and then write a value to bring about a try.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsWriter.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"

using namespace engine;

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Every file in the folder with its content.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = Contents(entry.path());
  return files;
}

constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
// A folder needs the execute bit for files inside it to be opened, so read permission alone would
// also block reading the store.
constexpr auto kSearchable = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                             std::filesystem::perms::others_exec;
constexpr uid_t kNobody = 65534;
// Exit code by which the child says that the folder could not be made read-only for it, apart from
// the 0 of a finished check.
constexpr int kStillWritable = 77;

// Runs `check` in a child process for which `folder` and its files are read-only: their write
// bits are cleared, and as root, whom those do not stop, the child first becomes an unprivileged
// user. Returns what the child found wrong (empty when nothing), or nothing when the folder
// stayed writable for it all the same.
std::optional<std::string> InReadOnlyFolder(const std::filesystem::path& folder, const std::function<std::string()>& check) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::permissions(entry.path(), kReadOnly);
  std::filesystem::permissions(folder, kReadOnly | kSearchable);
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    // Groups are dropped before the user, because after setuid the process no longer has the right
    // to change them.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(kStillWritable);
    if (access(folder.c_str(), W_OK) == 0) _exit(kStillWritable);
    // Runs on the child's copy of memory: whatever it does to PlayerPrefs, the log or the clock is
    // lost to the parent, and only the returned text gets back.
    const std::string found = check();
    (void)!write(report[1], found.data(), found.size());
    // Leaves without the exit handlers and buffered output that the child inherited from the test
    // process.
    _exit(0);
  }
  // While the parent holds a write end open, the read loop below would never see the end of the
  // pipe.
  close(report[1]);
  std::string found;
  char buffer[256];
  // Drained before waiting, since a child with more text than the pipe holds would block in write
  // and never exit.
  for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) found.append(buffer, static_cast<size_t>(got));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Only the folder gets its rights back: removing files needs write permission on the folder, not
  // on the files.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kStillWritable) return std::nullopt;
  // A crash may leave the report empty, which would pass for success without this text.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) found += "the child died";
  return found;
}

class PrefsOutageTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    char pattern[] = "/tmp/storypick-outage-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir_ = pattern;
    file_ = dataDir_ / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    // The lock goes first, because Close makes a last try at waiting changes and would run into
    // it.
    StopLock();
    PlayerPrefs::Close();
    std::filesystem::remove_all(dataDir_);
    EngineFixture::TearDown();
  }

  // Another process takes the store's lock and keeps it: `exclusive` keeps even readers out,
  // as a program in exclusive locking mode does; without it, the write lock alone.
  void HoldLock(bool exclusive) {
    // A second connection in this same process plays the other program; SQLite keeps connections
    // apart by the same locks. The store must already exist, as the insert needs its table.
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder_), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction is left open to keep it.
    // It ends in a rollback, so the row 'Other' never reaches the store.
    const std::string take = std::string(exclusive ? "PRAGMA locking_mode=EXCLUSIVE;" : "") +
                             "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('Other', 1);";
    ASSERT_EQ(sqlite3_exec(holder_, take.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(holder_);
  }
  void StopLock() {
    // Makes the call harmless with no lock held, as in TearDown after a test that has already let
    // go.
    if (!holder_) return;
    sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder_);
    holder_ = nullptr;
  }
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dataDir_);
  }
  int LinesWith(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& line) { return line.find(text) != std::string::npos; }));
  }

  std::filesystem::path dataDir_;
  std::filesystem::path file_;
  testing_support::FullDisk disk_;
  // Null whenever no lock is held.
  sqlite3* holder_ = nullptr;
};

// Part of the warning's text, so it has to change together with the message PlayerPrefs logs.
constexpr const char* kCannotSave = "progress cannot be saved for now";

TEST_F(PrefsOutageTest, PlayGoesOnThroughAnOutageAndIsSavedOnceTheStoreTakesWritesAgain) {
  enum class Fault { FullDisk, WriteLock, FileLock };
  struct Case {
    const char* name;
    Fault fault;
    bool fromTheStart;  // the store takes no writes when the game opens it, or stops mid-play
  };
  const Case cases[] = {
      {"a full disk from the start", Fault::FullDisk, true},
      {"the disk filling up in play", Fault::FullDisk, false},
      {"another process's write lock from the start", Fault::WriteLock, true},
      {"another process's write lock in play", Fault::WriteLock, false},
      {"another process holding the file locked from the start", Fault::FileLock, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir_);
    PlayerPrefs::Open(dataDir_);
    // Progress saved while the store still works; Gone is there so that a deletion, too, has to
    // wait out the outage.
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetString("Skin", "vay2");
    PlayerPrefs::SetInt("Gone", 1);
    if (c.fromTheStart) PlayerPrefs::Close();
    // Only lines from the outage itself count below.
    log.clear();
    if (c.fault == Fault::FullDisk) disk_.Fill();
    if (c.fault != Fault::FullDisk) HoldLock(c.fault == Fault::FileLock);
    if (c.fromTheStart) {
      PlayerPrefs::Open(dataDir_);
      EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 4) << "the saved progress is played from";
      EXPECT_EQ(PlayerPrefs::GetString("Skin"), "vay2");
    }

    PlayerPrefs::SetInt("CurrentLevel", 5);
    PlayerPrefs::DeleteKey("Gone");
    // Half a second is within the first back-off of 1 s, so the next change just joins those
    // waiting in memory.
    Time::Advance(0.5);
    PlayerPrefs::SetString("Skin", "vay3");
    // Longer than the longest back-off of 32 s, so the next write is sure to be a try.
    Time::Advance(100);
    PlayerPrefs::SetInt("Coins", 7);  // a try that fails again
    ASSERT_EQ(log.size(), 1u) << "one line for the whole outage";
    EXPECT_EQ(levels[0], LogLevel::Warning);
    EXPECT_NE(log[0].find(kCannotSave), std::string::npos) << log[0];
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Skin"), "vay3");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));

    disk_.Free();
    StopLock();
    Time::Advance(100);
    // This one write also carries the waiting changes along: the level, the skin and the deletion.
    PlayerPrefs::SetInt("Coins", 8);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("take writes again"), std::string::npos) << log[1];

    // What follows is read from the file, so it shows that the waiting changes were really saved.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Skin"), "vay3");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 8);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(log.size(), 2u);
    // Closed here because the next case begins by deleting the folder.
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsOutageTest, TriesAgainAtTheFirstWriteAfterABackOffThatDoublesUpToTheLongest) {
  PlayerPrefs::Open(dataDir_);
  disk_.Fill();
  // The clock time of the next try. It starts at 0, so the first write is already held to the same
  // before-and-after check.
  double due = 0;
  double wait = PrefsWriter::kFirstRetry;
  for (int failure = 1; failure <= 8; ++failure) {
    SCOPED_TRACE("failure " + std::to_string(failure));
    // Advancing by the target less the current time puts the clock 0.01 s short of the due time,
    // wherever it stood.
    Time::Advance(due - 0.01 - Time::realtimeSinceStartup);
    int refused = testing_support::FullDisk::refused();
    PlayerPrefs::SetInt("Coins", failure);
    EXPECT_EQ(testing_support::FullDisk::refused(), refused) << "no try before it is due";
    Time::Advance(0.01);
    refused = testing_support::FullDisk::refused();
    PlayerPrefs::SetInt("Coins", failure);
    // One try may be refused more than once, so only growth is checked, not by how much.
    EXPECT_GT(testing_support::FullDisk::refused(), refused) << "a try once it is due";
    due += wait;
    wait = std::min(wait * 2, PrefsWriter::kLongestRetry);
  }
  // Failures fall at 0, 1, 3, 7, 15, 31, 63 and 95 s, which puts the ninth try at 127 s. From the
  // sixth on, the wait stays at 32.
  EXPECT_EQ(due, 1 + 2 + 4 + 8 + 16 + 32 + 32 + 32);
  disk_.Free();
  Time::Advance(due - 0.01 - Time::realtimeSinceStartup);
  // The disk has room again, but nothing is tried until the back-off ends, so no recovery is
  // logged yet.
  PlayerPrefs::SetInt("Coins", 100);
  EXPECT_EQ(LinesWith("take writes again"), 0);
  Time::Advance(0.01);
  PlayerPrefs::SetInt("Coins", 101);
  EXPECT_EQ(LinesWith("take writes again"), 1);
  EXPECT_EQ(LinesWith(kCannotSave), 1);
}

TEST_F(PrefsOutageTest, ClosingTriesOnceMoreWhateverTheBackOff) {
  PlayerPrefs::Open(dataDir_);
  disk_.Fill();
  PlayerPrefs::SetInt("Coins", 5);
  disk_.Free();
  // The clock has not moved since the failed write above.
  PlayerPrefs::SetInt("Coins", 6);  // within the back-off: waits in memory
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 6);
}

TEST_F(PrefsOutageTest, AReadOnlyFolderIsPlayedFromAndSaysOnceThatProgressCannotBeSaved) {
  struct Case {
    const char* name;
    std::function<void()> leave;  // what the last run left in the folder
    int currentLevel;             // read from it
  };
  // Leaves the store open on purpose: each case decides how the run ends.
  const auto saved = [this] {
    PlayerPrefs::Open(dataDir_);
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetString("Skin", "vay2");
  };
  const Case cases[] = {
      // The store alone, its journal checkpointed into it and removed.
      {"a store closed cleanly", [&] { saved(); PlayerPrefs::Close(); }, 4},
      // The last commits still in the journal beside the store.
      {"a store left by a killed run",
       [&] {
         // The child ends without Close, so nothing folds the journal into the store. Doing this
         // in a child leaves the parent's PlayerPrefs untouched.
         if (const pid_t child = fork(); child == 0) {
           saved();
           _exit(0);
         } else {
           waitpid(child, nullptr, 0);
         }
       },
       4},
      {"no store yet", [] {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir_);
    // The last case leaves nothing behind, yet the folder itself has to exist to be made
    // read-only.
    std::filesystem::create_directory(dataDir_);
    c.leave();
    log.clear();
    const auto before = Snapshot(dataDir_);
    const auto found = InReadOnlyFolder(dataDir_, [&] {
      std::string wrong;
      // Gathers failures as text, because a gtest failure recorded in the child would never reach
      // the parent's results.
      const auto expect = [&](bool holds, const std::string& what) {
        if (!holds) wrong += what + "\n";
      };
      PlayerPrefs::Open(dataDir_);
      expect(PlayerPrefs::GetInt("CurrentLevel") == c.currentLevel, "the saved level is not read");
      PlayerPrefs::SetInt("Coins", 5);
      // Past the longest back-off, so the next write is a second failing try, which must not log a
      // second line.
      Time::Advance(100);
      PlayerPrefs::SetInt("CurrentLevel", 6);
      expect(PlayerPrefs::GetInt("Coins") == 5 && PlayerPrefs::GetInt("CurrentLevel") == 6, "the play is not kept");
      PlayerPrefs::Close();
      // levels[0] is read only once the size is known to be 1, so an empty log is reported and not
      // indexed.
      expect(log.size() == 1 && levels[0] == LogLevel::Warning, std::to_string(log.size()) + " lines, not one warning");
      expect(LinesWith(kCannotSave) == 1, "no line says progress cannot be saved");
      return wrong;
    });
    // Skipping returns from the test, so the remaining cases are not run either.
    if (!found) GTEST_SKIP() << "this process cannot make a folder it may not write (not root, and chmod does not stop it)";
    EXPECT_EQ(*found, "");
    // Compares names and contents, so a journal or lock file left beside the store would show up
    // as well.
    EXPECT_EQ(Snapshot(dataDir_), before) << "nothing in the folder changed";
  }
}

}  // namespace
