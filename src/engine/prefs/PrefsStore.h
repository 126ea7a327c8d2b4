#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::unordered_map<std::string, PrefValue>;
// Changes to write, one per key: a value to save, or none for a key deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>>;

// The preference file: one SQLite table of key and typed value. Every write is a committed
// transaction when it returns, so a process killed right after a write has lost nothing.
class PrefsStore {
 public:
  enum class Access {
    Writable,     // read, and takes writes
    ReadOnly,     // read as far as it can be, but takes no writes now (a full disk, a lock, a read-only folder)
    NotAStore,    // the file exists but is not a readable store
    Unavailable,  // the file exists but cannot be read at all
  };
  // What opening the file found.
  struct Opening {
    Access access = Access::Unavailable;
    std::unique_ptr<PrefsStore> store;  // when Writable
    PrefEntries entries;                // when Writable or ReadOnly
    int unreadableRows = 0;             // rows skipped: a key that is not text, a value of another kind
    std::string error;                  // why it is not Writable
  };

  // Opens (or makes) the file and reads every entry it can.
  static Opening Open(const std::filesystem::path& file);
  // Opens (or makes) the file for writing only, as after an outage when its entries are in
  // memory already. Null with `error` when it takes no writes.
  static std::unique_ptr<PrefsStore> OpenForWriting(const std::filesystem::path& file, std::string& error);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // All the changes in one transaction: committed when it returns true, none of them with
  // `error` otherwise.
  bool Apply(const PrefChanges& changes, std::string& error);

 private:
  explicit PrefsStore(sqlite3* db) : db_(db) {}
  // Reads the entries into `opening` when given it. Null with `code` and `error` otherwise.
  static std::unique_ptr<PrefsStore> OpenWritable(const std::filesystem::path& file, Opening* opening, int& code,
                                                  std::string& error);
  int Prepare();
  int Put(const std::string& key, const std::optional<PrefValue>& value);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
