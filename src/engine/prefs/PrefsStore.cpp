#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "engine/prefs/PrefsDurability.h"

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class and
// an int stays an int, a float a float.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
// A lock another process holds for a moment (its own commit) is waited for; one held longer
// fails the write, which then waits in memory for the next try.
constexpr int kBusyTimeoutMs = 1000;

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// Codes that mean the file's content is not a store we can read, as opposed to a file we may
// not open or write now: only these send the file aside.
bool IsBadContent(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db, int code) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(code); }

Db Connect(const std::string& name, int flags, int& code) {
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  return Db(db);
}

int Setup(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The journal mode is the platform's (PrefsDurability says why); synchronous=NORMAL spares a
  // disk flush per write.
  const std::string pragmas = std::string("PRAGMA journal_mode=") + PrefsDurability::JournalMode() + "; PRAGMA synchronous=NORMAL;";
  int code = sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  return code;
}

std::string Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// A number beyond what the game's types hold reads as the nearest one they do, never as the
// low bits of it.
int ToInt(sqlite3_int64 value) { return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX)); }
float ToFloat(double value) {
  return static_cast<float>(std::isfinite(value) ? std::clamp<double>(value, -FLT_MAX, FLT_MAX) : value);
}

std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: return ToInt(sqlite3_column_int64(row, 1));
    case SQLITE_FLOAT: return ToFloat(sqlite3_column_double(row, 1));
    case SQLITE_TEXT: return Text(row, 1);
    default: return std::nullopt;  // the game never writes other kinds
  }
}

// A file another program wrote may hold rows the game cannot take: they are counted and left
// alone, and the rest is read.
int ReadAll(sqlite3* db, PrefEntries& entries, int& unreadableRows) {
  sqlite3_stmt* select = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
    auto value = ReadValue(select);
    if (sqlite3_column_type(select, 0) == SQLITE_TEXT && value)
      entries[Text(select, 0)] = std::move(*value);
    else
      ++unreadableRows;
    code = SQLITE_OK;
  }
  sqlite3_finalize(select);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value))
    sqlite3_bind_int64(statement, index, *number);
  else if (const float* real = std::get_if<float>(&value))
    sqlite3_bind_double(statement, index, *real);
  else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
}

// An empty file (one a full disk cut short before its first page) holds nothing to read.
bool HasContent(const std::filesystem::path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  return !failure && size > 0;
}

// "file:" names are URIs: the characters that start a query or a fragment, and the escape
// itself, are escaped in the path.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789abcdef";
      uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
    } else {
      uri += c;
    }
  }
  return uri;
}

// Reads a file that takes no writes. A read-only connection sees every commit, but it needs the
// WAL index beside the file (a read-only folder may have none, another process may hold the
// file locked); an immutable one needs nothing but sees the file as of its last checkpoint,
// which still beats playing from nothing. Its failures never count against the content: a file
// read without locks may be caught mid-checkpoint, and it is not set aside for that.
bool ReadWithoutWriting(const std::filesystem::path& file, PrefsStore::Opening& opening) {
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    int code = SQLITE_OK;
    const Db db = Connect(FileUri(file) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, code);
    PrefEntries entries;
    int unreadableRows = 0;
    if (code == SQLITE_OK) code = ReadAll(db.get(), entries, unreadableRows);
    if (code == SQLITE_OK) {
      opening.entries = std::move(entries);
      opening.unreadableRows = unreadableRows;
      return true;
    }
  }
  return false;
}

}  // namespace

PrefsStore::Opening PrefsStore::Open(const std::filesystem::path& file) {
  Opening opening;
  int code = SQLITE_OK;
  opening.store = OpenWritable(file, &opening, code, opening.error);
  if (opening.store) {
    opening.access = Access::Writable;
    return opening;
  }
  opening.entries.clear();
  opening.unreadableRows = 0;
  if (IsBadContent(code))
    opening.access = Access::NotAStore;
  else if (!HasContent(file) || ReadWithoutWriting(file, opening))
    opening.access = Access::ReadOnly;
  else
    opening.access = Access::Unavailable;
  return opening;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenForWriting(const std::filesystem::path& file, std::string& error) {
  int code = SQLITE_OK;
  return OpenWritable(file, nullptr, code, error);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenWritable(const std::filesystem::path& file, Opening* opening, int& code,
                                                     std::string& error) {
  Db db = Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, code);
  if (code == SQLITE_OK) code = Setup(db.get());
  if (code == SQLITE_OK && opening) code = ReadAll(db.get(), opening->entries, opening->unreadableRows);
  // A file the process may not write opens read-only without a word: it takes no writes.
  if (code == SQLITE_OK && sqlite3_db_readonly(db.get(), "main") == 1) {
    code = SQLITE_READONLY;
    error = sqlite3_errstr(code);
    return nullptr;
  }
  std::unique_ptr<PrefsStore> store;
  if (code == SQLITE_OK) {
    store.reset(new PrefsStore(db.release()));
    code = store->Prepare();
    if (code == SQLITE_OK) return store;
  }
  error = Describe(store ? store->db_ : db.get(), code);
  return nullptr;
}

PrefsStore::~PrefsStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_close_v2(db_);
}

int PrefsStore::Prepare() {
  const char* upsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
  int code = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr);
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
  return code;
}

bool PrefsStore::Apply(const PrefChanges& changes, std::string& error) {
  // IMMEDIATE takes the write lock first, so a lock held elsewhere fails here, before any change.
  int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto change = changes.begin(); code == SQLITE_OK && change != changes.end(); ++change)
    code = Put(change->first, change->second);
  if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) {
    PrefsDurability::Committed();
    return true;
  }
  error = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

int PrefsStore::Put(const std::string& key, const std::optional<PrefValue>& value) {
  sqlite3_stmt* statement = value ? upsert_ : remove_;
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) BindValue(statement, 2, *value);
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace engine
