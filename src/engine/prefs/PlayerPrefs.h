#pragma once

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsReading.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// The saved preferences: typed values by key, kept in `<data dir>/prefs.sqlite3`.
// The whole store is read into memory when it opens and every read comes from memory; every
// write is committed to the file before the call returns, or, while the file takes no writes,
// kept in memory until it does (PrefsWriter). Until Open is called (tests), the preferences
// live in memory only.
class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens the store in that folder, making both if needed, and replaces what is in memory with
  // its content. A file that is not a readable store is moved aside as
  // `prefs.sqlite3.corrupt-<UTC time>`, never overwritten, and play starts from empty. A file
  // that can be read but takes no writes is played from, its changes kept in memory.
  static void Open(const std::filesystem::path& dataDir);
  // The same with a file being read meanwhile (PrefsReading), taken now.
  static void Open(PrefsReading reading);
  // Tries once more to save what waits in memory, closes the file and forgets every value;
  // back to memory only.
  static void Close();

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // A key that holds another type reads as the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  // Every key with its stored value, for the state snapshot of a scripted run.
  static const PrefEntries& Entries();

 private:
  template <class T>
  static T Get(const std::string& key, T defaultValue);
  template <class T>
  static void Set(const std::string& key, T value);
  // Moves the bad file aside and makes a new store in its place.
  static void StartAfresh(const std::filesystem::path& file, const std::string& error);
  // Renames the bad file (and its journal files) to a free `.corrupt-<UTC time>` name.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
};

}  // namespace engine
