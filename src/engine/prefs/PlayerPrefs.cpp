/*
 * Keeps the preferences in one process-wide map that answers every read, and hands changes to a
 * writer when there is one. Open drops the previous state, takes the finished reading and lets its
 * access result decide whether a writer is attached. Setters change the map first and then tell
 * the writer, so a read sees the new value at once, whatever state the file is in.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

struct Prefs {
  PrefEntries entries;
  std::unique_ptr<PrefsWriter> writer;  // null: memory only
};

// Built on first use with a null writer, so getters and setters work before Open.
Prefs& State() {
  static Prefs prefs;
  return prefs;
}

// SQLite's journal files sit beside the store under these suffixes.
constexpr const char* kSidecars[] = {"-wal", "-shm"};

// Appends to the whole name, extension included: `prefs.sqlite3` becomes `prefs.sqlite3-wal`.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

void ReportUnreadableRows(const std::filesystem::path& file, int rows) {
  if (rows == 0) return;
  Debug::LogError("preferences " + file.string() + " have " + std::to_string(rows) +
                  (rows == 1 ? " row" : " rows") +
                  " the game cannot read (a key that is not text, or a value of another kind); skipped and left in the file");
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir) { Open(PrefsReading(dataDir)); }

void PlayerPrefs::Open(PrefsReading reading) {
  Close();
  const std::filesystem::path file = reading.file();
  auto opening = reading.Take();
  ReportUnreadableRows(file, opening.unreadableRows);
  Prefs& prefs = State();
  prefs.entries = std::move(opening.entries);
  switch (opening.access) {
    case PrefsStore::Access::Writable: prefs.writer = std::make_unique<PrefsWriter>(file, std::move(opening.store)); break;
    // The writer gets no store, only the reason, so changes still reach it and can wait in memory.
    // Unavailable, in contrast, leaves the writer null.
    case PrefsStore::Access::ReadOnly: prefs.writer = std::make_unique<PrefsWriter>(file, nullptr, opening.error); break;
    case PrefsStore::Access::NotAStore: StartAfresh(file, opening.error); break;
    case PrefsStore::Access::Unavailable:
      Debug::LogError("cannot open preferences " + file.string() + " (" + opening.error + "); they are kept in memory only");
      break;
  }
}

// The entries are already empty here, as a failed opening clears them. The bad file must be moved
// first, because OpenForWriting opens whatever stands at that path; if the move fails, the writer
// stays null and the file is left untouched.
void PlayerPrefs::StartAfresh(const std::filesystem::path& file, const std::string& error) {
  const std::filesystem::path aside = MoveAside(file);
  if (aside.empty()) {
    Debug::LogError("preferences " + file.string() + " are not a readable store (" + error +
                    ") and cannot be moved aside; they are kept in memory only");
    return;
  }
  Debug::LogError("preferences " + file.string() + " are not a readable store (" + error + "); moved aside as " +
                  aside.filename().string() + ", starting from empty preferences");
  std::string failure;
  if (auto store = PrefsStore::OpenForWriting(file, failure))
    State().writer = std::make_unique<PrefsWriter>(file, std::move(store));
  else
    Debug::LogError("cannot make new preferences " + file.string() + " (" + failure + "); they are kept in memory only");
}

// Returns the new path, or an empty one if the main file could not be renamed. A free name is
// sought first because a rename can replace an existing file: when the stamped name is taken, `-2`
// is tried, then `-3`.
std::filesystem::path PlayerPrefs::MoveAside(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + Clock::UtcStamp(Clock::UtcNow());
  std::error_code failure;
  std::filesystem::path aside = base;
  for (int copy = 2; std::filesystem::exists(aside, failure); ++copy) aside = base + "-" + std::to_string(copy);
  std::filesystem::rename(file, aside, failure);
  if (failure) return {};
  // A `-wal` left behind would sit beside the new store under the name SQLite expects for that
  // store's own journal. Each sidecar keeps its suffix after the new name, so it still matches the
  // moved file.
  for (const char* suffix : kSidecars)
    if (std::filesystem::exists(WithSuffix(file, suffix), failure))
      std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), failure);
  return aside;
}

// Flush needs the writer, so it comes before the reset. With the writer gone, later changes stay
// in memory until the next Open.
void PlayerPrefs::Close() {
  Prefs& prefs = State();
  if (prefs.writer) prefs.writer->Flush();
  prefs.writer.reset();
  prefs.entries.clear();
}

bool PlayerPrefs::HasKey(const std::string& key) { return State().entries.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Prefs& prefs = State();
  // Deleting a missing key causes no write. For the store, an empty optional means deletion, where
  // a value means insert or update.
  if (prefs.entries.erase(key) != 0 && prefs.writer) prefs.writer->Change(key, std::nullopt);
}

// No conversion between types: with int 3 stored, GetFloat returns its default, not 3.0. A read
// never adds the key.
template <class T>
T PlayerPrefs::Get(const std::string& key, T defaultValue) {
  const auto& entries = State().entries;
  const auto found = entries.find(key);
  if (found == entries.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

// Replaces the type along with the value, so SetFloat over a stored int leaves a float. The writer
// is given `entry`, since `value` has been moved from; an unchanged value is passed on too.
template <class T>
void PlayerPrefs::Set(const std::string& key, T value) {
  Prefs& prefs = State();
  PrefValue& entry = prefs.entries[key];
  entry = std::move(value);
  if (prefs.writer) prefs.writer->Change(key, entry);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }

// This is the live map, not a copy: later changes show through the reference, and Close empties
// it.
const PrefEntries& PlayerPrefs::Entries() { return State().entries; }

}  // namespace engine
