/*
 * Checks that PlayerPrefs keeps its values in an SQLite file through a kill, a damaged or foreign
 * file, odd rows and changes of type. The tests work in a fresh temporary folder, prepare the file
 * either through PlayerPrefs or directly with SQL, then open the store and compare values, log
 * lines and the files left behind. Reopen is the step that separates what was saved from what is
 * merely in memory. The store is not opened by the fixture, so a test can put its own file in
 * place first.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Reads raw bytes, so comparisons are exact; a file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Runs SQL on the file through the library, as another program writing the file would.
void Execute(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite allocates this message only on an error, and the caller has to release it with
  // sqlite3_free, which accepts null.
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Gives -1 when the file, the query or the step fails, a number no real count can match. Finalize
// and close both accept null, so the clean-up runs on every path.
int CountRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_stmt* count = nullptr;
  int rows = -1;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr) == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW)
    rows = sqlite3_column_int(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

class PlayerPrefsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/storypick-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir_ = pattern;
    file_ = dataDir_ / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    // The store is closed before its folder is deleted, so no connection is left on a removed
    // file.
    PlayerPrefs::Close();
    std::filesystem::remove_all(dataDir_);
    EngineFixture::TearDown();
  }
  // Forces the values to be read from the file again instead of from what the running store
  // remembers.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dataDir_);
  }
  std::vector<std::filesystem::path> SetAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
      if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) found.push_back(entry.path());
    return found;
  }
  std::filesystem::path dataDir_;
  std::filesystem::path file_;
};

TEST_F(PlayerPrefsTest, WriteSurvivesTheWritingProcessBeingKilled) {
  // The child reports through this pipe that its writes have returned, so the kill cannot come too
  // early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PlayerPrefs::Open(dataDir_);
    PlayerPrefs::SetInt("levelReached", 7);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("lastMap", "Forest");
    // A second write to the same key: the later value, 8, is the one that has to survive.
    PlayerPrefs::SetInt("levelReached", 8);
    const char done = 'x';
    (void)!write(ready[1], &done, 1);
    pause();  // killed here, with the store still open
    _exit(0);
  }
  // With the parent's own write end closed, a child that dies early makes the read below return 0
  // instead of waiting forever.
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  close(ready[0]);
  // SIGKILL cannot be caught, so the child gets no chance to close the store or run any clean-up.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Makes sure the child ended by the kill, not by a crash or a normal exit that would prove
  // something else.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  PlayerPrefs::Open(dataDir_);
  EXPECT_EQ(PlayerPrefs::GetInt("levelReached"), 8);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("lastMap"), "Forest");
  EXPECT_TRUE(log.empty());
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideNeverOverwrittenAndPlayStartsEmpty) {
  const std::string garbage(4096, 'g');
  std::ofstream(file_, std::ios::binary) << garbage;
  // Files already set aside this second and the next keep their content: a new bad file takes
  // a name of its own.
  const auto now = Clock::UtcNow();
  // Two stamps are taken because the clock may tick over between here and Open; either way the new
  // name meets one already in use.
  std::vector<std::filesystem::path> earlier;
  for (int second = 0; second < 2; ++second) {
    earlier.push_back(dataDir_ / ("prefs.sqlite3.corrupt-" + Clock::UtcStamp(now + std::chrono::seconds(second))));
    std::ofstream(earlier.back()) << "earlier " << second;
  }

  PlayerPrefs::Open(dataDir_);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(levels[0], LogLevel::Error);
  EXPECT_NE(log[0].find("moved aside as prefs.sqlite3.corrupt-"), std::string::npos) << log[0];
  for (int second = 0; second < 2; ++second) EXPECT_EQ(Contents(earlier[second]), "earlier " + std::to_string(second));
  const auto aside = SetAside();
  // The two earlier files and the new one, which alone holds the garbage.
  ASSERT_EQ(aside.size(), 3u);
  EXPECT_EQ(std::count_if(aside.begin(), aside.end(), [&](const auto& path) { return Contents(path) == garbage; }), 1);

  EXPECT_FALSE(PlayerPrefs::HasKey("levelReached"));
  PlayerPrefs::SetInt("levelReached", 2);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("levelReached"), 2) << "the new store is a working one";
  // Still the one line from the first open: reopening the new store has nothing to report.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(PlayerPrefsTest, ForeignDatabaseWithAnotherPrefsTableIsNotAStore) {
  PlayerPrefs::Open(dataDir_);
  PlayerPrefs::Close();
  // Clears the way for a foreign file under the store's own name.
  std::filesystem::remove(file_);
  // A valid SQLite file whose `prefs` table has other columns.
  Execute(file_, "CREATE TABLE prefs (name TEXT, amount INTEGER);");
  // The file is sound SQLite, so it has to be turned down for its columns; it is moved aside like
  // a damaged one.
  PlayerPrefs::Open(dataDir_);
  ASSERT_EQ(log.size(), 1u) << "one error line";
  EXPECT_EQ(SetAside().size(), 1u);
  PlayerPrefs::SetString("k", "v");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

TEST_F(PlayerPrefsTest, RowsTheGameCannotReadAreSkippedWithOneLineAndLeftInTheFile) {
  // Another program's table: its key column has no type and takes NULL, and its values are of
  // every kind SQLite has.
  Execute(file_,
          "CREATE TABLE prefs (key PRIMARY KEY, value);"
          "INSERT INTO prefs VALUES (NULL, 1), (5, 2), (x'4b', 3), ('Blob', x'01'), ('Nothing', NULL),"
          "  ('CurrentLevel', 4), ('Volume', 0.5), ('Skin', 'vay2');");
  // The second pass shows that opening and writing neither repaired nor dropped the odd rows, as
  // the same five are reported again.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first open" : "after a write and a reopen");
    log.clear();
    Reopen();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(levels[0], LogLevel::Error);
    // Three keys that are not text (NULL, 5 and a blob) and two values that are a blob and NULL
    // make five.
    EXPECT_NE(log[0].find("have 5 rows the game cannot read"), std::string::npos) << log[0];
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Skin"), "vay2");
    EXPECT_FALSE(PlayerPrefs::HasKey("Blob"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Nothing"));
    // The integer key 5 is not turned into the text key "5".
    EXPECT_FALSE(PlayerPrefs::HasKey("5"));
    // Three readable rows at first; the second pass also finds the Coins written at the end of the
    // first.
    EXPECT_EQ(PlayerPrefs::Entries().size(), 3u + pass);
    EXPECT_TRUE(SetAside().empty());
    PlayerPrefs::SetInt("Coins", 3);
  }
  PlayerPrefs::Close();
  // The eight rows inserted above plus Coins, whose second write replaces the first.
  EXPECT_EQ(CountRows(file_), 9) << "every row is still there, and the game's own";
}

TEST_F(PlayerPrefsTest, NumbersBeyondTheGameTypesReadAsTheNearestTheyHold) {
  Execute(file_,
          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
          "INSERT INTO prefs VALUES ('Above', 2147483648), ('Below', -9223372036854775808), ('Wide', 4294967297),"
          "  ('FloatAbove', 1e300), ('FloatBelow', -1e300), ('Endless', 9e999);");
  PlayerPrefs::Open(dataDir_);
  // One above the largest int, so it is held at that limit instead of wrapping to a negative
  // number.
  EXPECT_EQ(PlayerPrefs::GetInt("Above"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("Below"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("Wide"), std::numeric_limits<int>::max()) << "not its low 32 bits, 1";
  EXPECT_EQ(PlayerPrefs::GetFloat("FloatAbove"), std::numeric_limits<float>::max());
  EXPECT_EQ(PlayerPrefs::GetFloat("FloatBelow"), std::numeric_limits<float>::lowest());
  // SQLite reads 9e999 as infinity, which a float can hold, so unlike 1e300 it is not cut to the
  // largest finite value.
  EXPECT_EQ(PlayerPrefs::GetFloat("Endless"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(log.empty());
}

TEST_F(PlayerPrefsTest, KeyReadAsAnotherTypeGivesTheDefaultBeforeAndAfterReopen) {
  PlayerPrefs::Open(dataDir_);
  PlayerPrefs::SetInt("int", 3);
  PlayerPrefs::SetFloat("float", 1.5f);
  PlayerPrefs::SetString("string", "12");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "from memory" : "after reopening the file");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 3);
    // Types are not converted into each other, not even an int to a float; a mismatch counts as an
    // absent value.
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("int", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("float", -1), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("string"), "12");
    // The text "12" is not parsed as a number.
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    // Ends the first pass by dropping memory, so the second one asks the same of the file.
    Reopen();
  }
}

TEST_F(PlayerPrefsTest, OverwriteRetypeAndDeleteAreSaved) {
  PlayerPrefs::Open(dataDir_);
  PlayerPrefs::SetInt("a", 1);
  // A key holds one value of one type: the text replaces the int, which then reads as the default.
  PlayerPrefs::SetString("a", "now text");
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("b");
  // Deleting an absent key changes nothing and logs nothing.
  PlayerPrefs::DeleteKey("never there");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("a"), "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(log.empty());
}

TEST_F(PlayerPrefsTest, WithoutAStoreValuesLiveInMemoryOnly) {
  // Nothing has been opened in this test, so this value has no file to go to.
  PlayerPrefs::SetInt("a", 4);
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::SetInt("b", 5);
  PlayerPrefs::Open(dataDir_);
  EXPECT_FALSE(PlayerPrefs::HasKey("b")) << "opening replaces memory with the store";
  EXPECT_TRUE(log.empty());
}

}  // namespace
