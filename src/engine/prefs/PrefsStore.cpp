#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class and
// an int stays an int, a float a float.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";

// Codes that mean the file's content is not a store we can read, as opposed to a file we may
// not open: only these send the file aside.
bool IsBadContent(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& file, std::unique_ptr<PrefsStore>& store,
                                        PrefEntries& entries, std::string& error) {
  store.reset();
  entries.clear();
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefsStore> candidate(new PrefsStore(db));
  if (opened != SQLITE_OK) {
    error = Describe(db);
    return OpenResult::Unavailable;
  }
  sqlite3_busy_timeout(db, 1000);
  // WAL with synchronous=NORMAL: a commit is in the operating system's hands when the call
  // returns, which is what survives a killed process, without a disk flush per write.
  const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
  int code = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    error = Describe(db);
    return IsBadContent(code) ? OpenResult::NotAStore : OpenResult::Unavailable;
  }
  if (!candidate->ReadAll(entries, error) || !candidate->Prepare(error)) {
    entries.clear();
    return OpenResult::NotAStore;
  }
  store = std::move(candidate);
  return OpenResult::Opened;
}

PrefsStore::~PrefsStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_close_v2(db_);
}

bool PrefsStore::ReadAll(PrefEntries& entries, std::string& error) {
  sqlite3_stmt* select = nullptr;
  int code = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: entries[key] = static_cast<int>(sqlite3_column_int64(select, 1)); break;
      case SQLITE_FLOAT: entries[key] = static_cast<float>(sqlite3_column_double(select, 1)); break;
      case SQLITE_TEXT: entries[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))); break;
      default: break;  // we never write other kinds; such a row is not a preference
    }
    code = SQLITE_OK;
  }
  sqlite3_finalize(select);
  if (code == SQLITE_DONE) return true;
  error = Describe(db_);
  return false;
}

bool PrefsStore::Prepare(std::string& error) {
  const char* upsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK)
    return true;
  error = Describe(db_);
  return false;
}

bool PrefsStore::Write(const std::string& key, const PrefValue& value, std::string& error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value))
    sqlite3_bind_int64(upsert_, 2, *number);
  else if (const float* real = std::get_if<float>(&value))
    sqlite3_bind_double(upsert_, 2, *real);
  else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Run(upsert_, error);
}

bool PrefsStore::Delete(const std::string& key, std::string& error) {
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(remove_, error);
}

// Outside a transaction each statement commits on its own before step returns.
bool PrefsStore::Run(sqlite3_stmt* statement, std::string& error) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) error = Describe(db_);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

}  // namespace engine
