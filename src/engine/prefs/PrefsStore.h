#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::unordered_map<std::string, PrefValue>;

// The preference file: one SQLite table of key and typed value. Every write is its own
// committed transaction, so a process killed right after a write has lost nothing.
class PrefsStore {
 public:
  enum class OpenResult { Opened, NotAStore, Unavailable };

  // Opens (or makes) the file and reads every entry. NotAStore: the file exists but is not a
  // readable store; Unavailable: it could not be opened at all (no permission, locked).
  static OpenResult Open(const std::filesystem::path& file, std::unique_ptr<PrefsStore>& store, PrefEntries& entries,
                         std::string& error);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Both are committed when they return true; false with `error` otherwise.
  bool Write(const std::string& key, const PrefValue& value, std::string& error);
  bool Delete(const std::string& key, std::string& error);

 private:
  explicit PrefsStore(sqlite3* db) : db_(db) {}
  bool Prepare(std::string& error);
  bool ReadAll(PrefEntries& entries, std::string& error);
  bool Run(sqlite3_stmt* statement, std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
